/*
 * Holds the fixed texts a new season record starts with. The header must stay included here: a
 * const pointer at namespace scope is private to its file by default, and only the earlier extern
 * declaration lets other files link to these two.
 */
#include "maintenance/season_defaults.h"

// The compiler joins adjacent literals without adding anything, so each piece that breaks off
// mid-sentence must end in its own space. A blank line (\n\n) separates the numbered points.
const char* const DEFAULT_GUIDING_PRINCIPLES =
    "1.  Dinner Groups provide a setting for making new friends, having fun, and getting to know each other "
    "better.\n\n"
    "2.  Requests to change groups shall not be considered.  Dinner Groups remain as randomly selected for a "
    "season.";

// Laid out like the text above; the last point ends without a newline.
const char* const DEFAULT_HANDOUT_INSTRUCTIONS =
    "1.  Dinner Groups participants take turns hosting a meal, typically one per month.  These gatherings may be "
    "in a host's home or other fun location such as a favorite restaurant.  All participant families are "
    "responsible for hosting one meal.\n\n"
    "2.  The first activity in a Dinner Group season is to agree among the participant families which one takes "
    "host responsibility for each month in the season.  It is best if each participant family selects a month "
    "and day to host while at the kickoff meeting so all can agree and mark their calendars accordingly.\n\n"
    "3.  The host for the month is responsible for coordinating the gathering date, location, and any meal item "
    "assignments.  For example, a host may decide to provide the main course, with other Dinner Group families "
    "bringing side dishes, appetizers, desserts, bread, etc.  Or, a host may decide to provide the entire meal.\n\n"
    "4.  If the gathering is held at a location other than the host's home, the host is often responsible for "
    "providing a part of the meal that all share, such as appetizers, wine, dessert, etc.";
