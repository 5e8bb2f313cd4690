/*
 * Runs two implementations of the group forming on the same random seasons and requires them to
 * agree in everything that can be seen: the way the run ends, the groups, the questions in their
 * order and the records left behind. random_season draws the records, limits, head counts and a
 * list of answers. Each implementation gets its own ScriptedAnswers with that list, so neither
 * uses up the other's answers and the questions can be compared afterwards.
 */
#include "group_forming_transcription.h"

#include "app/record_order.h"
#include "season/group_forming.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Title and text are both compared, so a pass number or count that differs in a question's wording
// shows up as a difference.
struct Question {
    std::string title;
    std::string text;
    bool operator==(const Question&) const = default;
};

// Answers the questions from a fixed list (no once it runs out) and notes every one asked.
struct ScriptedAnswers {
    std::vector<bool> answers;
    std::vector<Question> asked;

    FormingQuestion question()
    {
        // The returned function keeps a pointer to this object, which must therefore outlive the
        // run. The question is noted before it is answered, so its index is the size less one.
        return [this](const std::string& title, const std::string& text) {
            asked.push_back({title, text});
            const std::size_t i = asked.size() - 1;
            return i < answers.size() && answers[i];
        };
    }
};

struct RandomSeason {
    RecordList participants;
    GroupLimits limits;
    HeadCounts head_counts;
    std::vector<bool> answers;
};

// A season of the sponsor "S1", season "2005", with history records, another sponsor's records
// and all the awkward values the forming must take as they come.
RandomSeason random_season(std::mt19937_64& random)
{
    // Both ends are included, so pick(1, 100) makes chance(0) never true and chance(100) always
    // true.
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto chance = [&](int percent) { return pick(1, 100) <= percent; };

    const char* const compositions[] = {"Adults Only", "Adults & Kids", "Adults & Youth", "Adults, Kids & Youth", ""};
    const std::string composition = compositions[pick(0, 4)];
    const char* const codes[] = {"Routine", "Leadership", "High School", "Middle School", "Gap Youth", "Children",
        "Nursery", "", "Elders"};
    const int leadership_percent = pick(0, 40);
    const int youth_percent = pick(0, 40);
    // A range of 3 gives the numbers 100000 to 100002 only, so a larger season is full of ties
    // that the second sort key must settle.
    const int tie_range = chance(30) ? 3 : 900000;
    // With 1 to 3 prior groups nearly everyone has met and runs tend to stall; with more of them
    // the families are easier to place.
    const int prior_range = chance(40) ? pick(1, 3) : pick(4, 30);
    const int largest_family = pick(1, 9);
    const bool tight = chance(50);

    RandomSeason season;
    season.limits = {tight ? pick(3, 5) : pick(3, 12), tight ? pick(6, 9) : pick(6, 16), pick(0, 4)};
    // May be 0, so an empty season is tried as well.
    const int count = pick(0, 45);
    for (int i = 0; i < count; ++i) {
        std::string code;
        const int roll = pick(1, 100);
        // The roll is cut into bands. With 20 percent youth and 10 percent Leadership, 1 to 3 is a
        // blank or unknown code, 4 to 23 youth, 24 to 33 Leadership and the rest Routine.
        if (roll <= 3)
            code = codes[pick(7, 8)];
        else if (roll <= 3 + youth_percent)
            code = codes[pick(2, 6)];
        else if (roll <= 3 + youth_percent + leadership_percent)
            code = "Leadership";
        else
            code = "Routine";
        std::string random_number = std::to_string(100000 + pick(0, tie_range - 1));
        // Compared as text, an empty number comes before all the six-digit ones and 99 after them.
        if (chance(3))
            random_number = chance(50) ? "" : "99";
        std::string family_size = std::to_string(pick(0, largest_family));
        const char* const odd_sizes[] = {"", "x", "-3", "+2", "100000000000000000"};
        if (chance(4))
            family_size = odd_sizes[pick(0, 4)];
        std::array<std::string, 4> prior;
        for (auto& group : prior)
            group = chance(25) ? "" : std::to_string(pick(1, prior_range));
        Record participant{{"prad", "adm"}, {"prsp", "S1"}, {"prse", "2005"}, {"prsn", "F" + std::to_string(1000 + i)},
            {"prgc", code}, {"prrn", random_number}, {"prgp", chance(2) ? "7" : ""}, {"prfn", family_size},
            {"prp1", prior[0]}, {"prp2", prior[1]}, {"prp3", prior[2]}, {"prp4", prior[3]}, {"prdt", "2026-03-15"}};
        season.participants.push_back(participant);
        // A copy of the same family as a record of the season before, with a group of its own,
        // which the forming must neither count nor change.
        if (chance(50)) {
            participant.set("prse", "2004");
            participant.set("prgp", std::to_string(pick(1, 5)));
            season.participants.push_back(participant);
        }
        if (chance(10)) {
            // The record may just have been turned into a history record, so season and group are
            // set back for the other sponsor.
            participant.set("prsp", "S2");
            participant.set("prse", "2005");
            participant.set("prgp", "");
            season.participants.push_back(participant);
        }
    }
    sort_participants(season.participants);
    season.head_counts = count_heads(season.participants, "S1", "2005", composition);
    for (int i = 0, questions = pick(1, 6); i < questions; ++i)
        season.answers.push_back(chance(60));
    return season;
}

TEST(GroupFormingOracle, FastFormingMatchesTheProcedureAsWrittenOnRandomSeasons)
{
    // The fixed seed repeats the same seasons on each run with the same standard library; the
    // standard leaves the distribution's method open, so another library may draw others. Adding
    // or moving a draw in random_season changes all the seasons after it.
    std::mt19937_64 random(20260315);
    int formed = 0, declined = 0, incomplete = 0, with_progress_question = 0;
    for (int round = 0; round < 4000; ++round) {
        const RandomSeason season = random_season(random);
        ScriptedAnswers written_answers{season.answers, {}};
        const FormingResult expected = form_groups_as_written(season.participants, "S1", "2005", season.limits,
            season.head_counts, written_answers.question());
        ScriptedAnswers fast_answers{season.answers, {}};
        // form_groups writes into the records it is given, so it gets a copy and the season's own
        // list stays as the state before.
        RecordList participants = season.participants;
        const FormingResult seen =
            form_groups(participants, "S1", "2005", season.limits, season.head_counts, fast_answers.question());

        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(seen.end, expected.end);
        ASSERT_EQ(seen.groups, expected.groups);
        ASSERT_EQ(seen.placed, expected.placed);
        ASSERT_EQ(seen.group_of, expected.group_of);
        ASSERT_EQ(fast_answers.asked, written_answers.asked);
        for (std::size_t i = 0; i < participants.size(); ++i) {
            // Only a formed run stores numbers, and only for the families it placed. In all other
            // cases the old value must remain, including a 7 that was there from the start.
            const std::string stored = seen.end == FormingEnd::Formed && seen.group_of[i] != 0
                ? std::to_string(seen.group_of[i])
                : std::string(season.participants[i].get("prgp"));
            ASSERT_EQ(participants[i].get("prgp"), stored) << "record " << i;
        }

        formed += seen.end == FormingEnd::Formed;
        declined += seen.end == FormingEnd::Declined;
        incomplete += seen.end == FormingEnd::Incomplete;
        // Counts runs that stalled long enough for the progress question to come before any other.
        with_progress_question += !fast_answers.asked.empty() && fast_answers.asked[0].title == PROGRESS_QUESTION_TITLE;
    }
    // The random seasons reach every way a run can end.
    EXPECT_GT(formed, 200);
    // The lower limits guard the generator: if a change made one kind of ending rare, the rounds
    // could still agree while hardly testing it.
    EXPECT_GT(declined, 200);
    EXPECT_GT(incomplete, 200);
    EXPECT_GT(with_progress_question, 100);
}

}
