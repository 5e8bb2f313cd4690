#ifdef _WIN32

#include "platform/mail_program.h"
#include "platform/mailto_link.h"
#include "platform/shell_verbs.h"

#include <string_view>

#include <mapi.h>

namespace {

std::wstring wide(std::string_view text)
{
    if (text.empty())
        return {};
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring result(std::size_t(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), length);
    return result;
}

// MAPISendMailW of the mail program registered for Simple MAPI, through the system's own
// MAPI32.DLL (never one lying beside the program), or nothing when there is none.
class SimpleMapi {
public:
    SimpleMapi() : library_(::LoadLibraryExW(L"MAPI32.DLL", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
    {
        if (!library_)
            return;
        // The detour through a function without parameters keeps the cast free of warnings.
        const auto proc = reinterpret_cast<void (*)()>(::GetProcAddress(library_, "MAPISendMailW"));
        send_ = reinterpret_cast<simple_mapi::SendMailW*>(proc);
    }
    ~SimpleMapi()
    {
        if (library_)
            ::FreeLibrary(library_);
    }
    SimpleMapi(const SimpleMapi&) = delete;
    SimpleMapi& operator=(const SimpleMapi&) = delete;

    SendMail sender(std::uintptr_t parent_window) const
    {
        if (!send_)
            return {};
        return [send = send_, parent_window](simple_mapi::MessageW& message, ULONG flags) {
            return send(0, ULONG_PTR(parent_window), &message, flags, 0);
        };
    }

private:
    HMODULE library_;
    simple_mapi::SendMailW* send_ = nullptr;
};

}

MailOpened compose_mail(const MailText& text, const SendMail& send_mail, const OpenLink& open_link)
{
    if (send_mail) {
        std::wstring subject = wide(text.subject);
        std::wstring body = wide(text.body);
        std::wstring name = wide(text.to);
        std::wstring address = L"SMTP:" + name;
        std::wstring path = std::filesystem::path(text.attachment).make_preferred().wstring();
        std::wstring file_name = text.attachment.filename().wstring();
        simple_mapi::RecipDescW recipient{};
        recipient.ulRecipClass = MAPI_TO;
        recipient.lpszName = name.data();
        recipient.lpszAddress = address.data();
        simple_mapi::FileDescW file{};
        // Not placed in the body: the mail program lists it with the attachments.
        file.nPosition = ULONG(-1);
        file.lpszPathName = path.data();
        file.lpszFileName = file_name.data();
        simple_mapi::MessageW message{};
        message.lpszSubject = subject.data();
        message.lpszNoteText = body.data();
        message.nRecipCount = 1;
        message.lpRecips = &recipient;
        message.nFileCount = 1;
        message.lpFiles = &file;
        // The mail program's own window shows the message; the user reviews and sends it
        // (or closes it, which is the user's answer too).
        const ULONG result = send_mail(message, MAPI_DIALOG | MAPI_LOGON_UI);
        if (result == SUCCESS_SUCCESS || result == MAPI_USER_ABORT)
            return MailOpened::WithAttachment;
    }
    open_link(wide(mailto_link(text.to, text.subject, text.body)));
    return MailOpened::WithoutAttachment;
}

MailOpened compose_with_mail_program(const MailText& text, std::uintptr_t parent_window)
{
    const SimpleMapi mapi;
    return compose_mail(text, mapi.sender(parent_window), open_link_with_shell_verb);
}

#endif
