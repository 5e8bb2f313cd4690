#pragma once

#include <string>
#include <string_view>

// A mailto: link (RFC 6068) for a new message to one address with a subject and a body, all
// UTF-8. Every byte but the unreserved letters, digits and "-._~" (and the address's "@") is
// percent-encoded, so no text can add a header, a second address or an attachment.
std::string mailto_link(std::string_view to, std::string_view subject, std::string_view body);
