#include "app/record_store.h"

#include "tests/app/saving_child.h"
#include "tests/app/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <random>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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

const RecordList& old_list()
{
    static const RecordList list = member_list(400, "Old");
    return list;
}

const RecordList& new_list()
{
    static const RecordList list = member_list(401, "New");
    return list;
}

#ifdef _WIN32
// Starting a process under Wine takes a good part of a second, so Windows takes fewer kills.
constexpr int kills = 300;

// This test program again, as the saving child, ended by TerminateProcess.
class SavingChild {
public:
    explicit SavingChild(const std::filesystem::path& home)
    {
        static int number = 0;
        const std::string event_name = "velmora-saving-" + std::to_string(::GetCurrentProcessId()) + "-"
            + std::to_string(++number);
        char program[MAX_PATH];
        ::GetModuleFileNameA(nullptr, program, MAX_PATH);
        std::string command = "\"" + std::string(program) + "\" --save-until-killed \"" + home.string() + "\" "
            + event_name;
        STARTUPINFOA startup {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process {};
        // Wine now and then refuses a new process for a moment while it is busy with the
        // last one's end; a few tries tell that from a real failure.
        bool created = false;
        DWORD error = 0;
        for (int attempt = 0; !created && attempt < 10; ++attempt) {
            if (!started_)
                started_ = ::CreateEventA(nullptr, TRUE, FALSE, event_name.c_str());
            created = started_
                && ::CreateProcessA(
                    nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
            if (!created) {
                error = ::GetLastError();
                ::Sleep(200);
            }
        }
        if (!created) {
            if (started_)
                ::CloseHandle(started_);
            throw std::runtime_error("cannot start the saving child (error " + std::to_string(error) + ")");
        }
        ::CloseHandle(process.hThread);
        process_ = process.hProcess;
        if (::WaitForSingleObject(started_, 60000) != WAIT_OBJECT_0)
            throw std::runtime_error("the saving child did not start");
    }
    ~SavingChild()
    {
        ::CloseHandle(process_);
        ::CloseHandle(started_);
    }
    // Whether the child was still saving when it was killed.
    bool kill()
    {
        const bool running = ::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
        ::TerminateProcess(process_, 9);
        ::WaitForSingleObject(process_, INFINITE);
        return running;
    }

private:
    HANDLE started_ = nullptr;
    HANDLE process_ = nullptr;
};
#else
constexpr int kills = 1000;

// A forked copy of this process, ended by SIGKILL.
class SavingChild {
public:
    explicit SavingChild(const std::filesystem::path& home) : pid_(::fork())
    {
        if (pid_ < 0)
            throw std::runtime_error("cannot fork the saving child");
        if (pid_ == 0)
            save_until_killed(home, "");
    }
    bool kill()
    {
        ::kill(pid_, SIGKILL);
        int status = 0;
        return ::waitpid(pid_, &status, 0) == pid_ && WIFSIGNALED(status);
    }

private:
    pid_t pid_;
};
#endif

}

void save_until_killed(const std::filesystem::path& home, [[maybe_unused]] const char* started_event)
{
#ifdef _WIN32
    if (const HANDLE started = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, started_event))
        ::SetEvent(started);
#endif
    RecordStore store(home);
    for (unsigned round = 0;; ++round) {
        try {
            store.save("MFadm01", round % 2 == 0 ? new_list() : old_list());
        } catch (...) {
            std::_Exit(1);
        }
    }
}

// A program killed while it saves leaves the record file whole: either the list it had
// before or the new one; the temporary file it leaves is removed by the next save.
TEST(RecordStoreCrash, AKilledSaveLeavesTheOldOrTheNewList)
{
    TempFolder home;
    RecordStore(home.path()).save("MFadm01", old_list());

    // Kills are spread over about three saves, whatever this machine's disk takes.
    const auto started = std::chrono::steady_clock::now();
    RecordStore(home.path()).save("MFadm01", old_list());
    const auto save_time = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long> delay(0, 3 * save_time.count() + 200);

    bool saw_old = false;
    bool saw_new = false;
    for (int kill_number = 0; kill_number < kills; ++kill_number) {
        SavingChild child(home.path());
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_TRUE(child.kill()) << "the saving child stopped on its own";

        const LoadResult loaded = RecordStore(home.path()).load("MFadm01");
        ASSERT_EQ(loaded.status, LoadStatus::Loaded) << "after kill " << kill_number;
        const bool is_old = loaded.records == old_list();
        const bool is_new = loaded.records == new_list();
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
