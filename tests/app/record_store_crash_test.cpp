#include "app/record_store.h"

#include "tests/app/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

RecordList member_list(int count, const std::string& name)
{
    RecordList records;
    for (int i = 0; i < count; ++i)
        records.push_back({{"mfad", "adm01"}, {"mfsp", "S1"}, {"mfsn", name + std::to_string(i)},
            {"mfnm1", name + " Anderson"}, {"mfph1", "555-123-4567"}, {"mfem1", "anderson@example.com"},
            {"mfas", "Active"}, {"mfgc", "Routine"}, {"mfkd", "No"}, {"mfdt", "2026-03-15"}});
    return records;
}

}

// A program killed while it saves leaves the record file whole: either the list it had
// before or the new one; the temporary file it leaves is removed by the next save.
TEST(RecordStoreCrash, AKilledSaveLeavesTheOldOrTheNewList)
{
    TempFolder home;
    const RecordList old_list = member_list(400, "Old");
    const RecordList new_list = member_list(401, "New");
    RecordStore(home.path()).save("MFadm01", old_list);

    // Kills are spread over about three saves, whatever this machine's disk takes.
    const auto started = std::chrono::steady_clock::now();
    RecordStore(home.path()).save("MFadm01", old_list);
    const auto save_time = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long> delay(0, 3 * save_time.count() + 200);

    bool saw_old = false;
    bool saw_new = false;
    for (int kill_number = 0; kill_number < 1000; ++kill_number) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RecordStore store(home.path());
            for (unsigned round = 0;; ++round) {
                try {
                    store.save("MFadm01", round % 2 == 0 ? new_list : old_list);
                } catch (...) {
                    ::_exit(1);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";

        const LoadResult loaded = RecordStore(home.path()).load("MFadm01");
        ASSERT_EQ(loaded.status, LoadStatus::Loaded) << "after kill " << kill_number;
        const bool is_old = loaded.records == old_list;
        const bool is_new = loaded.records == new_list;
        ASSERT_TRUE(is_old || is_new) << "after kill " << kill_number;
        saw_old = saw_old || is_old;
        saw_new = saw_new || is_new;

        RecordStore(home.path()).save("MFadm01", loaded.records);
        const std::filesystem::directory_iterator data(home.path() / "Velmora" / "Data");
        for (const auto& entry : data)
            ASSERT_EQ(entry.path().filename(), "MFadm01.json") << "after kill " << kill_number;
    }
    EXPECT_TRUE(saw_old && saw_new) << "the kills did not fall on different moments of the saves";
}
