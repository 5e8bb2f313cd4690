#pragma once

#ifdef _WIN32

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <windows.h>

// A new message for the mail program; the texts are UTF-8.
struct MailText {
    std::string to;
    std::string subject;
    std::string body;
    std::filesystem::path attachment;
};

enum class MailOpened { WithAttachment, WithoutAttachment };

// Opens the message in the mail program's own window, for the user to review and send:
// through Simple MAPI (MAPISendMailW with its dialog) with the attachment; when no mail
// program takes Simple MAPI, or it refuses the message, a mailto: link without the
// attachment. Throws std::runtime_error when neither opens.
MailOpened compose_with_mail_program(const MailText& text, std::uintptr_t parent_window);

// The Unicode Simple MAPI structures, laid out as Microsoft documents them for
// MAPISendMailW (mapi.h of the Windows SDK; MinGW's mapi.h has the ANSI ones only).
namespace simple_mapi {

struct FileDescW {
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    PWSTR lpszPathName;
    PWSTR lpszFileName;
    PVOID lpFileType;
};

struct RecipDescW {
    ULONG ulReserved;
    ULONG ulRecipClass;
    PWSTR lpszName;
    PWSTR lpszAddress;
    ULONG ulEIDSize;
    PVOID lpEntryID;
};

struct MessageW {
    ULONG ulReserved;
    PWSTR lpszSubject;
    PWSTR lpszNoteText;
    PWSTR lpszMessageType;
    PWSTR lpszDateReceived;
    PWSTR lpszConversationID;
    ULONG flFlags;
    RecipDescW* lpOriginator;
    ULONG nRecipCount;
    RecipDescW* lpRecips;
    ULONG nFileCount;
    FileDescW* lpFiles;
};

using SendMailW = ULONG WINAPI(ULONG_PTR session, ULONG_PTR ui_param, MessageW* message, ULONG flags, ULONG reserved);

}

// compose_with_mail_program with its two ways out given: send_mail calls MAPISendMailW
// (empty when the system has none), open_link opens a mailto: link.
using SendMail = std::function<ULONG(simple_mapi::MessageW& message, ULONG flags)>;
using OpenLink = std::function<void(const std::wstring& link)>;
MailOpened compose_mail(const MailText& text, const SendMail& send_mail, const OpenLink& open_link);

#endif
