/*
 * Checks the two ways a message can leave the program: a Simple MAPI call that carries the
 * attachment, or a mailto: link without it. compose_with gives compose_mail two callbacks that
 * record what they receive, and returns the records as an Outcome. The MAPI answer chosen by a
 * test decides which way is expected. The last test calls compose_mail directly, with a link
 * opener that throws.
 */
#include "platform/mail_program.h"

#include <gtest/gtest.h>

#include <mapi.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What a mail program was handed through Simple MAPI.
struct Handed {
    ULONG flags = 0;
    ULONG recipients = 0;
    ULONG recipient_class = 0;
    std::wstring name, address, subject, body, path, file_name;
    ULONG files = 0;
    ULONG position = 0;
};

// The path has forward slashes, while the MAPI test expects backslashes; the letters outside ASCII
// show the conversion to UTF-16 and to percent-encoding.
const MailText message{"zoë@x.org", "Frühling 2026 participant handout for group 1", "Zoë, thank you for joining.",
    std::filesystem::path(L"C:/Users/Zoë/Documents/Velmora/Reports/zoe/Participant_Handouts_Group_1.pdf")};

// handed stays empty if the MAPI callback was not called; links gets one item for each call of the
// link opener.
struct Outcome {
    MailOpened opened;
    std::optional<Handed> handed;
    std::vector<std::wstring> links;
};

// Without an answer, send stays an empty std::function, which stands for a computer without Simple
// MAPI.
Outcome compose_with(std::optional<ULONG> mapi_answer)
{
    Outcome outcome{};
    SendMail send;
    if (mapi_answer) {
        send = [&outcome, answer = *mapi_answer](simple_mapi::MessageW& m, ULONG flags) {
            Handed h;
            h.flags = flags;
            h.recipients = m.nRecipCount;
            // Recipient 0 and file 0 are read without a look at the counts, so the message must
            // bring at least one of each.
            h.recipient_class = m.lpRecips[0].ulRecipClass;
            h.name = m.lpRecips[0].lpszName;
            h.address = m.lpRecips[0].lpszAddress;
            h.subject = m.lpszSubject;
            h.body = m.lpszNoteText;
            h.files = m.nFileCount;
            h.path = m.lpFiles[0].lpszPathName;
            h.file_name = m.lpFiles[0].lpszFileName;
            h.position = m.lpFiles[0].nPosition;
            outcome.handed = h;
            return answer;
        };
    }
    outcome.opened = compose_mail(message, send, [&outcome](const std::wstring& link) { outcome.links.push_back(link); });
    return outcome;
}

// The mail program's own window shows the message with the attachment, for the user to
// send; closing it unsent is the user's answer, not a reason for a second message.
TEST(ComposeMail, SimpleMapiShowsTheMessageWithItsAttachment)
{
    for (const ULONG answer : {ULONG(SUCCESS_SUCCESS), ULONG(MAPI_USER_ABORT)}) {
        const Outcome outcome = compose_with(answer);
        EXPECT_EQ(outcome.opened, MailOpened::WithAttachment);
        EXPECT_TRUE(outcome.links.empty());
        // Ends the test if nothing was handed over, since the next line dereferences it.
        ASSERT_TRUE(outcome.handed);
        const Handed& h = *outcome.handed;
        EXPECT_EQ(h.flags, ULONG(MAPI_DIALOG | MAPI_LOGON_UI));
        EXPECT_EQ(h.recipients, 1u);
        EXPECT_EQ(h.recipient_class, ULONG(MAPI_TO));
        EXPECT_EQ(h.name, L"zoë@x.org");
        EXPECT_EQ(h.address, L"SMTP:zoë@x.org");
        EXPECT_EQ(h.subject, L"Frühling 2026 participant handout for group 1");
        EXPECT_EQ(h.body, L"Zoë, thank you for joining.");
        EXPECT_EQ(h.files, 1u);
        EXPECT_EQ(h.path, L"C:\\Users\\Zoë\\Documents\\Velmora\\Reports\\zoe\\Participant_Handouts_Group_1.pdf");
        EXPECT_EQ(h.file_name, L"Participant_Handouts_Group_1.pdf");
        // All bits set tells Simple MAPI that the attachment has no place of its own in the body
        // text.
        EXPECT_EQ(h.position, ULONG(-1));
    }
}

// No Simple MAPI, or a mail program that refuses it: a mailto: link without the attachment.
TEST(ComposeMail, WithoutSimpleMapiAMailtoLinkOpens)
{
    for (const std::optional<ULONG> answer : {std::optional<ULONG>(), std::optional<ULONG>(MAPI_E_FAILURE),
             std::optional<ULONG>(MAPI_E_LOGIN_FAILURE), std::optional<ULONG>(MAPI_E_NOT_SUPPORTED)}) {
        const Outcome outcome = compose_with(answer);
        EXPECT_EQ(outcome.opened, MailOpened::WithoutAttachment);
        ASSERT_EQ(outcome.links.size(), 1u);
        // The encoding works on UTF-8 bytes: ë is C3 AB and becomes %C3%AB, a blank becomes %20
        // and the comma %2C, while the @ of the address stays.
        EXPECT_EQ(outcome.links[0], L"mailto:zo%C3%AB@x.org?subject=Fr%C3%BChling%202026%20participant%20handout%20for"
                                    L"%20group%201&body=Zo%C3%AB%2C%20thank%20you%20for%20joining.");
    }
}

TEST(ComposeMail, ALinkNoProgramOpensIsAFailure)
{
    // With no MAPI function the link opener is the last resort, so its exception has to reach the
    // caller.
    const auto refuse = [](const std::wstring&) { throw std::runtime_error("No mail program is set up on this computer."); };
    EXPECT_THROW(compose_mail(message, {}, refuse), std::runtime_error);
}

}
