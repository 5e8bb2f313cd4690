// Randomize killed at a random moment of its run: the season's randomized date is never
// stamped over participants without numbers, whatever moment the kill falls on.
#ifndef _WIN32

#include "app/record_store.h"
#include "maintenance/record_walk.h"
#include "season/random_number.h"

#include "tests/app/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kills = 600;
const std::string today = "2026-03-15";

// The added 2025 record already has a number, so the test must look at the 2026 records alone.
RecordList participants_without_numbers()
{
    RecordList participants;
    for (int i = 0; i < 600; ++i)
        participants.push_back({{"prad", "adm01"}, {"prsp", "FBC"}, {"prse", "2026"},
            {"prsn", "Family " + std::to_string(i)}, {"prrn", ""}, {"prgp", ""}, {"prfn", "2"}});
    participants.push_back({{"prad", "adm01"}, {"prsp", "FBC"}, {"prse", "2025"}, {"prsn", "Family 0"},
        {"prrn", "123456"}, {"prgp", "4"}, {"prfn", "2"}});
    return participants;
}

// The test reads season 2026 by its place, at(1), so the order here matters.
const RecordList seasons_before = {
    {{"sead", "adm01"}, {"sesp", "FBC"}, {"seid", "2025"}, {"sest", "Closed"}, {"serd", "2025-03-01"}},
    {{"sead", "adm01"}, {"sesp", "FBC"}, {"seid", "2026"}, {"sest", "Open"}, {"serd", ""}},
};

// The run of the Randomize button once its season is found open, on the files of home.
void randomize(const std::filesystem::path& home)
{
    RecordStore store(home);
    RecordList participants = store.load("PRadm01").records;
    RecordList seasons = store.load("SEadm01").records;
    // season points into seasons, so the date set through it is saved with that list. Numbers and
    // date are both in memory before the first save, which leaves it to the order of the saves
    // what a kill can leave behind.
    Record* season = find_record(seasons, keys_equal("sesp", "FBC", "seid", "2026"));
    std::mt19937_64 generator(7);
    randomize_season_participants(participants, "FBC", "2026", generator);
    season->set("serd", today);
    save_randomized_season(participants, seasons, [&](std::string_view kind_prefix, const RecordList& records) {
        store.save(std::string(kind_prefix) + "adm01", records);
    });
}

// Puts back the empty numbers and the empty date before each run; otherwise a finished run would
// make the next one look stamped from the start.
void write_files_before(const std::filesystem::path& home)
{
    RecordStore store(home);
    store.save("PRadm01", participants_without_numbers());
    store.save("SEadm01", seasons_before);
}

// The values index the three counters in seen, so they must stay 0, 1 and 2.
enum class Moment { BeforeAnySave, BetweenTheSaves, AfterBothSaves };

}

TEST(RandomizeKill, TheSeasonIsNeverStampedOverParticipantsWithoutNumbers)
{
    TempFolder home;
    write_files_before(home.path());
    const auto started = std::chrono::steady_clock::now();
    randomize(home.path());
    const auto run_time
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::mt19937 random(std::random_device{}());
    // Kill times reach past the end of a typical run: one of 10000 microseconds gives delays from
    // 0 to 13200, so that some kills can fall after both saves.
    std::uniform_int_distribution<long> delay(0, run_time.count() * 13 / 10 + 200);

    int seen[3] = {};
    for (int kill_number = 0; kill_number < kills; ++kill_number) {
        write_files_before(home.path());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must leave through _Exit; otherwise it would carry on the test loop as a
            // second process on the same files.
            try {
                randomize(home.path());
            } catch (...) {
                std::_Exit(1);
            }
            std::_Exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        // The child may have ended before the signal. Until waitpid collects it its process id is
        // not reused, so the kill hits no other process, and exit status 0 is accepted beside
        // death by signal.
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << "the run failed on its own";

        RecordStore store(home.path());
        const LoadResult participants = store.load("PRadm01");
        const LoadResult seasons = store.load("SEadm01");
        // A kill in the middle of a save must still leave both files loadable.
        ASSERT_EQ(participants.status, LoadStatus::Loaded) << "after kill " << kill_number;
        ASSERT_EQ(seasons.status, LoadStatus::Loaded) << "after kill " << kill_number;
        bool numbered = true;
        for (const Record& participant : participants.records)
            if (participant.get("prse") == "2026")
                numbered = numbered && participant.get("prrn").size() == 6;
        const bool stamped = seasons.records.at(1).get("serd") == today;
        ASSERT_TRUE(numbered || !stamped) << "after kill " << kill_number << ": stamped, but without numbers";
        // The check above has ruled out a stamp without numbers, so the stamp alone tells that
        // both saves took effect.
        ++seen[stamped ? int(Moment::AfterBothSaves)
                       : numbered ? int(Moment::BetweenTheSaves) : int(Moment::BeforeAnySave)];
    }
    std::cout << "kills: " << kills << "; before any save " << seen[int(Moment::BeforeAnySave)]
              << ", between the saves " << seen[int(Moment::BetweenTheSaves)] << ", after both saves "
              << seen[int(Moment::AfterBothSaves)] << "\n";
    // The run proves little unless kills fell in each moment, above all in the gap between the
    // saves.
    EXPECT_GT(seen[int(Moment::BetweenTheSaves)], 0) << "no kill fell between the two saves";
    EXPECT_GT(seen[int(Moment::BeforeAnySave)], 0);
    EXPECT_GT(seen[int(Moment::AfterBothSaves)], 0);
}

#endif
