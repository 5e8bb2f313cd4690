#include "season/group_forming.h"

#include "app/conversions.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace {

constexpr int PRIOR_SEASONS = 4;
using PriorIds = std::array<int, PRIOR_SEASONS>;   // 0 for an empty prior group

// One participant that the forming may place, in taking order within its class.
struct Candidate {
    std::size_t record = 0;
    long long size = 0;
    bool leadership = false;
    PriorIds prior{};
};

// The unplaced participants of one grouping class in taking order. A scan asks for the
// first one after a position that is small enough, or for the first Leadership family,
// without walking over the ones that cannot join.
class ClassQueue {
public:
    explicit ClassQueue(const std::vector<Candidate>& candidates) : candidates_(candidates)
    {
        width_ = 1;
        while (width_ < candidates_.size())
            width_ *= 2;
        smallest_.assign(2 * width_, NONE);
        for (std::size_t i = 0; i < candidates_.size(); ++i) {
            if (candidates_[i].leadership)
                leaders_.push_back(i);
            else
                smallest_[width_ + i] = candidates_[i].size;
        }
        for (std::size_t node = width_ - 1; node >= 1; --node)
            smallest_[node] = std::min(smallest_[2 * node], smallest_[2 * node + 1]);
        next_leader_.resize(leaders_.size() + 1);
        std::iota(next_leader_.begin(), next_leader_.end(), std::size_t{0});
    }

    std::size_t size() const { return candidates_.size(); }
    const Candidate& operator[](std::size_t position) const { return candidates_[position]; }

    // The first unplaced non-Leadership participant at a position in [from, to) whose size
    // is at most room; size() when there is none.
    std::size_t first_fitting(std::size_t from, std::size_t to, long long room) const
    {
        if (from >= to)
            return size();
        const std::size_t found = first_fitting(1, 0, width_, from, to, room);
        return found < to ? found : size();
    }

    // The first unplaced Leadership participant at a position from `from` on; size() when
    // there is none.
    std::size_t first_leader(std::size_t from)
    {
        const auto start = std::lower_bound(leaders_.begin(), leaders_.end(), from) - leaders_.begin();
        const std::size_t slot = leader_slot(static_cast<std::size_t>(start));
        return slot < leaders_.size() ? leaders_[slot] : size();
    }

    void take(std::size_t position)
    {
        if (candidates_[position].leadership) {
            const auto slot = std::lower_bound(leaders_.begin(), leaders_.end(), position) - leaders_.begin();
            next_leader_[static_cast<std::size_t>(slot)] = static_cast<std::size_t>(slot) + 1;
            return;
        }
        std::size_t node = width_ + position;
        smallest_[node] = NONE;
        for (node /= 2; node >= 1; node /= 2)
            smallest_[node] = std::min(smallest_[2 * node], smallest_[2 * node + 1]);
    }

private:
    static constexpr long long NONE = std::numeric_limits<long long>::max();

    std::size_t first_fitting(std::size_t node, std::size_t begin, std::size_t end, std::size_t from, std::size_t to,
        long long room) const
    {
        if (end <= from || begin >= to || smallest_[node] == NONE || smallest_[node] > room)
            return width_;
        if (end - begin == 1)
            return begin;
        const std::size_t middle = (begin + end) / 2;
        const std::size_t left = first_fitting(2 * node, begin, middle, from, to, room);
        return left != width_ ? left : first_fitting(2 * node + 1, middle, end, from, to, room);
    }

    // The first Leadership slot from `slot` on not yet taken (with path halving).
    std::size_t leader_slot(std::size_t slot)
    {
        while (next_leader_[slot] != slot) {
            next_leader_[slot] = next_leader_[next_leader_[slot]];
            slot = next_leader_[slot];
        }
        return slot;
    }

    const std::vector<Candidate>& candidates_;
    std::size_t width_ = 1;
    std::vector<long long> smallest_;        // min size per tree node over the unplaced
    std::vector<std::size_t> leaders_;       // positions of the Leadership families
    std::vector<std::size_t> next_leader_;   // per slot: itself while untaken
};

// Prior group texts as small numbers, per prior season, so comparisons are cheap.
class PriorGroupIds {
public:
    PriorIds of(const Record& participant)
    {
        static const char* const keys[PRIOR_SEASONS] = {"prp1", "prp2", "prp3", "prp4"};
        PriorIds ids{};
        for (int k = 0; k < PRIOR_SEASONS; ++k) {
            const std::string_view group = participant.get(keys[k]);
            if (!group.empty())
                ids[k] = ids_[k].try_emplace(std::string(group), static_cast<int>(ids_[k].size()) + 1).first->second;
        }
        return ids;
    }

private:
    std::array<std::unordered_map<std::string, int>, PRIOR_SEASONS> ids_;
};

using TakingOrder = std::array<std::vector<Candidate>, NURSERY_CLASS + 1>;

// The participants the forming takes, per class, in taking order: the season's records with
// an empty group and a grouping class, by owner and random number as text, ties in list order.
// Everything the forming reads is taken from the records in one pass in list order.
TakingOrder taking_order(const RecordList& participants,
    const std::string& sponsor_id, const std::string& season_id)
{
    struct Taken {
        std::string owner;
        std::string random_number;
        GroupingClass group_class;
        Candidate candidate;
    };
    std::vector<Taken> taken;
    PriorGroupIds prior_ids;
    for (std::size_t i = 0; i < participants.size(); ++i) {
        const Record& participant = participants[i];
        if (participant.get("prsp") != sponsor_id || participant.get("prse") != season_id
            || !participant.get("prgp").empty())
            continue;
        const std::string_view code = participant.get("prgc");
        const GroupingClass group_class = grouping_class(code);
        if (group_class == NO_CLASS)
            continue;
        taken.push_back({std::string(participant.get("prad")), std::string(participant.get("prrn")), group_class,
            {i, safe_int(participant.get("prfn")), code == "Leadership", prior_ids.of(participant)}});
    }
    std::stable_sort(taken.begin(), taken.end(), [](const Taken& a, const Taken& b) {
        const int owner = a.owner.compare(b.owner);
        return owner != 0 ? owner < 0 : a.random_number < b.random_number;
    });
    TakingOrder classes;
    for (const Taken& entry : taken)
        classes[entry.group_class].push_back(entry.candidate);
    return classes;
}

class Forming {
public:
    Forming(const TakingOrder& taking, std::size_t record_count, const GroupLimits& limits,
        const HeadCounts& head_counts)
        : limits_(limits), head_counts_(head_counts),
          look_back_(static_cast<int>(std::clamp<long long>(limits.look_back, 0, PRIOR_SEASONS)))
    {
        for (int c = ADULTS_CLASS; c <= NURSERY_CLASS; ++c)
            queues_[c].emplace(taking[c]);
        result_.group_of.assign(record_count, 0);
    }

    FormingResult run(const FormingQuestion& ask)
    {
        const long long participant_count = head_counts_.participant_count();
        long long pass = 0;
        bool previous_pass_opened = false;
        while (result_.placed < participant_count) {
            ++pass;
            if (pass > 1 && !previous_pass_opened
                && !ask(PROGRESS_QUESTION_TITLE, progress_question_text(pass, result_.groups)))
                break;
            previous_pass_opened = new_group_;
            if (new_group_)
                open_group();
            const long long placed_before = result_.placed;
            scan();
            if (group_class_ != ADULTS_CLASS && result_.placed == placed_before) {
                // A youth group that nobody fits would be followed by empty groups forever.
                --result_.groups;
                break;
            }
            close_when_done();
        }
        if (result_.placed < participant_count) {
            result_.end = FormingEnd::Incomplete;
            return std::move(result_);
        }
        result_.end = ask(END_QUESTION_TITLE, end_question_text(result_.placed)) ? FormingEnd::Formed
                                                                                  : FormingEnd::Declined;
        return std::move(result_);
    }

private:
    void open_group()
    {
        group_class_ = NO_CLASS;
        if (result_.placed < head_counts_.adults) {
            group_class_ = ADULTS_CLASS;
        } else {
            for (int c = HIGH_SCHOOL_CLASS; c <= NURSERY_CLASS; ++c) {
                if (youth_placed_[c - HIGH_SCHOOL_CLASS] < head_counts_.youth[c - HIGH_SCHOOL_CLASS]) {
                    group_class_ = static_cast<GroupingClass>(c);
                    break;
                }
            }
        }
        new_group_ = false;
        ++result_.groups;
        families_ = 0;
        persons_ = 0;
        leadership_met_ = 0;
        remembered_count_ = 0;
    }

    // Max Group Size minus the persons in the group: a family fits when its size is at most
    // this. Family counts are whole numbers of any size, so the sums are kept from overflowing.
    long long room_left() const { return saturated_sum(limits_.max_group_size, persons_, -1); }

    // a + sign * b, held at the ends of the range of long long.
    static long long saturated_sum(long long a, long long b, int sign)
    {
        constexpr long long most = std::numeric_limits<long long>::max();
        constexpr long long least = std::numeric_limits<long long>::min();
        if (sign < 0) {
            if (b < 0 && a > most + b)
                return most;
            if (b > 0 && a < least + b)
                return least;
            return a - b;
        }
        if (b > 0 && a > most - b)
            return most;
        if (b < 0 && a < least - b)
            return least;
        return a + b;
    }

    bool conflicts(const Candidate& candidate) const
    {
        for (int f = 0; f < remembered_count_; ++f)
            for (int k = 0; k < look_back_; ++k)
                if (remembered_[f][k] != 0 && remembered_[f][k] == candidate.prior[k])
                    return true;
        return false;
    }

    // One pass over the taking order for the open group. Only the participants that could
    // join are visited, plus those passed over for a shared prior group.
    void scan()
    {
        if (group_class_ == NO_CLASS)
            return;
        ClassQueue& queue = *queues_[group_class_];
        std::size_t from = 0;
        while (true) {
            const std::size_t leader = leadership_met_ == 0 ? queue.first_leader(from) : queue.size();
            const long long room = room_left();
            const std::size_t fitting = queue.first_fitting(from, leader, room);
            std::size_t position = fitting;
            if (fitting == queue.size()) {
                if (leader == queue.size())
                    return;
                ++leadership_met_;
                position = leader;
                if (queue[leader].size > room) {
                    from = leader + 1;
                    continue;
                }
            }
            from = position + 1;
            if (look_back_ > 0 && conflicts(queue[position]))
                continue;
            place(queue, position);
            if (persons_ >= limits_.max_group_size || families_ >= limits_.max_families) {
                new_group_ = true;
                return;
            }
        }
    }

    void place(ClassQueue& queue, std::size_t position)
    {
        const Candidate& candidate = queue[position];
        if (look_back_ > 0 && remembered_count_ < PRIOR_SEASONS)
            remembered_[remembered_count_++] = candidate.prior;
        result_.group_of[candidate.record] = result_.groups;
        ++result_.placed;
        ++families_;
        persons_ = saturated_sum(persons_, candidate.size, 1);
        if (group_class_ != ADULTS_CLASS)
            ++youth_placed_[group_class_ - HIGH_SCHOOL_CLASS];
        queue.take(position);
    }

    void close_when_done()
    {
        long long closing_count = head_counts_.adults;
        if (group_class_ != ADULTS_CLASS)
            for (int c = HIGH_SCHOOL_CLASS; c <= group_class_; ++c)
                closing_count += youth_placed_[c - HIGH_SCHOOL_CLASS];
        if (result_.placed >= closing_count)
            new_group_ = true;
    }

    GroupLimits limits_;
    HeadCounts head_counts_;
    int look_back_;
    std::array<std::optional<ClassQueue>, NURSERY_CLASS + 1> queues_;
    FormingResult result_;
    std::array<long long, YOUTH_CLASS_COUNT> youth_placed_{};
    bool new_group_ = true;
    // The open group.
    GroupingClass group_class_ = NO_CLASS;
    long long families_ = 0;
    long long persons_ = 0;
    long long leadership_met_ = 0;
    std::array<PriorIds, PRIOR_SEASONS> remembered_{};
    int remembered_count_ = 0;
};

}

std::string progress_question_text(long long pass, long long group_number)
{
    return "Pass: " + std::to_string(pass) + "  Assigned: " + std::to_string(group_number) + "  Continue?";
}

std::string end_question_text(long long placed) { return "Assigned: = " + std::to_string(placed) + "  Continue Y/N?"; }

struct FormingSeason::Taking {
    TakingOrder order;
};

FormingSeason::FormingSeason(const RecordList& participants, const std::string& sponsor_id,
    const std::string& season_id)
    : taking_(std::make_unique<Taking>(Taking{taking_order(participants, sponsor_id, season_id)})),
      record_count_(participants.size())
{
}

FormingSeason::~FormingSeason() = default;

FormingResult FormingSeason::form(const GroupLimits& limits, const HeadCounts& head_counts,
    const FormingQuestion& ask) const
{
    return Forming(taking_->order, record_count_, limits, head_counts).run(ask);
}

FormingResult form_groups(RecordList& participants, const std::string& sponsor_id, const std::string& season_id,
    const GroupLimits& limits, const HeadCounts& head_counts, const FormingQuestion& ask)
{
    FormingResult result = FormingSeason(participants, sponsor_id, season_id).form(limits, head_counts, ask);
    if (result.end == FormingEnd::Formed)
        for (std::size_t i = 0; i < participants.size(); ++i)
            if (result.group_of[i] != 0)
                participants[i].set("prgp", std::to_string(result.group_of[i]));
    return result;
}
