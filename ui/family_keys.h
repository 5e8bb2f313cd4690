#pragma once

#include "ui/widgets.h"

#include <QWidget>

// The key block shared by the member and kids screens: Sponsor ID with the sponsor's name
// echoed beside it, Family Sort Name under it, and the "Key Fields" mark behind its rule.
struct FamilyKeys {
    Entry* sponsor_id;
    Entry* sponsor_name;
    Entry* sort_name;
    BlueLabel* key_fields;
};

// The documented object names of the four widgets, in the same order.
struct FamilyKeyNames {
    const char* sponsor_id;
    const char* sponsor_name;
    const char* sort_name;
    const char* key_fields;
};

// Places the block at the top of the page, the fields in focus order.
FamilyKeys place_family_keys(QWidget* page, const FamilyKeyNames& names);
