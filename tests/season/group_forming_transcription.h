#pragma once

#include "season/group_forming.h"

// The forming of the dinner groups written step by step as the procedure reads, every pass
// scanning the whole taking order; the fast form_groups must give the same groups and ask
// the same questions. Also run beside it by the forming benchmark.
FormingResult form_groups_as_written(RecordList participants, const std::string& sponsor_id,
    const std::string& season_id, const GroupLimits& limits, const HeadCounts& head_counts,
    const FormingQuestion& ask);
