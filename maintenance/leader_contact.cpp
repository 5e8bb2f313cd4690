/*
 * Checks the four contact fields in order, name, leader, phone and e-mail, and stops at the first
 * that fails, with the focus on it and no result.
 */
#include "app/MainApp.h"
#include "app/verdict.h"

#include "ui/widgets.h"

std::optional<MainApp::LeaderContact> MainApp::checked_leader_contact(
    Entry* name, Entry* leader, Entry* phone, Entry* email)
{
    LeaderContact contact;
    contact.name = name->get();
    if (!passes(val_no_blank_name(contact.name))) {
        validation_focus(name);
        return std::nullopt;
    }
    contact.leader = leader->get();
    if (!passes(val_need_name(contact.leader))) {
        validation_focus(leader);
        return std::nullopt;
    }
    const auto [phone_ok, normal_phone] = val_phone_num(phone->get());
    if (!phone_ok) {
        validation_focus(phone);
        return std::nullopt;
    }
    // Writes the normal form back to the screen, so the field and the returned contact hold the
    // same phone.
    phone->set(normal_phone);
    contact.phone = normal_phone;
    contact.email = email->get();
    if (!passes(val_email_address(contact.email))) {
        validation_focus(email);
        return std::nullopt;
    }
    return contact;
}
