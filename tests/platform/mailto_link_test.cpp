#include "platform/mailto_link.h"

#include <gtest/gtest.h>

namespace {

TEST(MailtoLink, EveryTextStaysInItsOwnField)
{
    struct Case {
        const char* to;
        const char* subject;
        const char* body;
        const char* link;
    };
    const Case cases[] = {
        {"dee@x.org", "Spring 2026 participant handout for group 1",
            "Dee, thank you for joining. Attached is your participant handout.",
            "mailto:dee@x.org?subject=Spring%202026%20participant%20handout%20for%20group%201"
            "&body=Dee%2C%20thank%20you%20for%20joining.%20Attached%20is%20your%20participant%20handout."},
        // Signs that would end the address, add a header or an attachment, or a second address.
        {"a@x.org?attach=C:\\secret.txt", "a&cc=b@x.org#", "100% \"sure\"\r\nnext",
            "mailto:a@x.org%3Fattach%3DC%3A%5Csecret.txt?subject=a%26cc%3Db%40x.org%23"
            "&body=100%25%20%22sure%22%0D%0Anext"},
        {"b@x.org,c@x.org", "-n", "", "mailto:b@x.org%2Cc@x.org?subject=-n&body="},
        // Letters beyond ASCII go as their UTF-8 bytes.
        {"zoë@x.org", "Frühling", "Zoë", "mailto:zo%C3%AB@x.org?subject=Fr%C3%BChling&body=Zo%C3%AB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mailto_link(c.to, c.subject, c.body), c.link) << c.to;
}

}
