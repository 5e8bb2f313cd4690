#pragma once

#include "app/record.h"
#include "season/grouping_class.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The three limits typed on the Assign Groups screen.
struct GroupLimits {
    long long max_families = 0;
    long long max_group_size = 0;
    long long look_back = 0;   // prior seasons the conflict test looks at; 0 switches it off
};

// Asks the user a yes/no question: title and text; answers true for yes.
using FormingQuestion = std::function<bool(const std::string& title, const std::string& text)>;

enum class FormingEnd {
    Formed,       // every counted participant placed and the end question answered yes
    Incomplete,   // stopped at the progress question, or a youth group that nobody fits
    Declined,     // every counted participant placed, the end question answered no
};

struct FormingResult {
    FormingEnd end = FormingEnd::Incomplete;
    long long groups = 0;               // groups numbered
    long long placed = 0;               // participants placed
    std::vector<long long> group_of;    // each record's group number, 0 where not placed
};

// Forms the dinner groups of the sponsor's season, group after group, adults first and then
// each youth class, taking the participants whose group is empty in the order of their random
// numbers (as text; equal numbers in list order, which is sort-name order in a stored list).
// A group takes every participant that fits in taking order: at most one Leadership family
// met, the group's class, the size limit, and no prior group shared with one of its first
// four families in the looked-back seasons. A group that is left open is scanned again by
// the next pass, and from the second such pass on the progress question is asked before
// each pass. Records without one of the seven grouping codes are never placed.
//
// Writes the group numbers into prgp only when the run ends Formed; otherwise the records
// are left as they were. The cost grows with the number of participants times log of it,
// plus the families passed over for a shared prior group.
FormingResult form_groups(RecordList& participants, const std::string& sponsor_id, const std::string& season_id,
    const GroupLimits& limits, const HeadCounts& head_counts, const FormingQuestion& ask);

// A season's participants read once, so the forming can be run again and again with other
// limits, in memory only.
class FormingSeason {
public:
    FormingSeason(const RecordList& participants, const std::string& sponsor_id, const std::string& season_id);
    ~FormingSeason();
    FormingSeason(const FormingSeason&) = delete;
    FormingSeason& operator=(const FormingSeason&) = delete;

    // The forming of form_groups, writing nothing.
    FormingResult form(const GroupLimits& limits, const HeadCounts& head_counts, const FormingQuestion& ask) const;

private:
    struct Taking;
    std::unique_ptr<Taking> taking_;
    std::size_t record_count_;
};

// The questions' texts.
std::string progress_question_text(long long pass, long long group_number);
std::string end_question_text(long long placed);
inline constexpr const char* PROGRESS_QUESTION_TITLE = "Assignment Progress";
inline constexpr const char* END_QUESTION_TITLE = "End of assignments ";
