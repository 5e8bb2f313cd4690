// The record store's save and load of a large member file, against the least any program
// must do for the same file: write the bytes, force them to the disk and rename; or read
// the text and parse it with the JSON library.
#include "app/record_store.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// RecordStoreLoad checks the loaded list against this count, so member_records must push exactly
// this many.
constexpr int member_count = 10000;

// Keeps the last two digits and pads with a zero: 7 gives "07", 123 gives "23". A negative number
// would not yield digits.
std::string two_digits(int n)
{
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// The middle part stays within 100 to 999 and the last within 1000 to 9999, so the length never
// varies: 1234 gives "555-434-9638".
std::string phone(int n)
{
    return "555-" + std::to_string(100 + n % 900) + "-" + std::to_string(1000 + n * 7 % 9000);
}

// Everything follows from the index, with no randomness, so two calls build equal lists. Record 9,
// for example, is "Ibrahim Omar 9" of SP02, with José as second member, Sam as third and the date
// 2026-01-10.
RecordList member_records()
{
    // The accented names put characters beyond ASCII into the file, so writing and parsing have to
    // handle them too.
    static const std::array<const char*, 12> surnames = {"Anderson", "Baker", "Núñez", "Carter", "Dubois",
        "Evans", "Fischer", "García", "Hughes", "Ibrahim", "Jensen", "Kowalski"};
    static const std::array<const char*, 12> given = {"Mark", "Ann", "José", "Maria", "Zoë", "Peter",
        "Linda", "Tom", "Grace", "Omar", "Ingrid", "Paul"};
    static const std::array<const char*, 7> grouping = {"Routine", "Routine", "Routine", "Leadership",
        "High School", "Middle School", "Children"};
    RecordList records;
    records.reserve(member_count);
    for (int i = 0; i < member_count; ++i) {
        const std::string surname = surnames[i % surnames.size()];
        const std::string first = given[i % given.size()];
        // The shift of 5 in a list of 12 keeps the second given name different from the first.
        const std::string second = given[(i + 5) % given.size()];
        // The two flags are independent: a multiple of 36, such as record 0, has a third member
        // but no second, and empty strings fill the gap.
        const bool has_second = i % 4 != 0;
        const bool has_third = i % 9 == 0;
        const auto email = [&](const std::string& name) {
            return name + "." + surname + std::to_string(i) + "@example.org";
        };
        records.push_back({
            {"mfad", "adm01"},
            {"mfsp", "SP" + two_digits(i % 7)},
            {"mfsn", surname + " " + first + " " + std::to_string(i)},
            {"mfnm1", first + " " + surname},
            {"mfph1", phone(i)},
            {"mfem1", email(first)},
            {"mfnm2", has_second ? second + " " + surname : ""},
            {"mfph2", has_second ? phone(i + 1) : ""},
            {"mfem2", has_second ? email(second) : ""},
            {"mfnm3", has_third ? "Sam " + surname : ""},
            {"mfph3", has_third ? phone(i + 2) : ""},
            {"mfem3", ""},
            {"mfas", i % 11 == 0 ? "Inactive" : "Active"},
            {"mfgc", grouping[i % grouping.size()]},
            {"mfkd", i % 3 == 0 ? "Yes" : "No"},
            {"mfdt", "2026-0" + std::to_string(1 + i % 9) + "-" + two_digits(1 + i % 28)},
        });
    }
    return records;
}

// A Documents folder of its own, holding the member file, removed at the end.
class BenchDocuments {
public:
    // built_alone_ is already filled when this body starts, by its member initializer, and never
    // passes through the store.
    BenchDocuments()
    {
        // mkdtemp replaces the six X's in place, so it needs a writable string, and path_ is taken
        // from it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
        RecordStore store(path_);
        store.save("MFadm01", member_records());
        // The list as the program holds it, loaded from its file.
        records_ = store.load("MFadm01").records;
        // The bare writes put out this text, and its size is the byte count behind the throughput
        // figures.
        text_ = serialize_record_list(records_);
    }
    ~BenchDocuments() { fs::remove_all(path_); }

    const fs::path& path() const { return path_; }
    const RecordList& records() const { return records_; }
    // The same records each built on its own, as a screen makes a new one.
    const RecordList& records_built_alone() const { return built_alone_; }
    const std::string& text() const { return text_; }
    // The bare write's files go here as well, and JsonLibraryReadAndParse finds the saved
    // MFadm01.json here.
    fs::path data() const { return path_ / "Velmora" / "Data"; }

private:
    fs::path path_;
    RecordList records_;
    RecordList built_alone_ = member_records();
    std::string text_;
};

// Built on the first call and shared by the benchmarks from then on; the folder goes when the
// static is destroyed at normal exit.
BenchDocuments& documents()
{
    static BenchDocuments instance;
    return instance;
}

std::string read_whole(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // Zeroed, so the size is 0 and the text empty if fstat cannot fill it.
    struct stat status {};
    ::fstat(fd, &status);
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    // read may return fewer bytes than asked for, so it is repeated until the buffer is full, the
    // file ends or an error comes.
    while (filled < text.size()) {
        const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    // Cuts off the unfilled zero bytes if reading stopped early.
    text.resize(filled);
    return text;
}

// The order matters: the bytes are forced to the disk before the rename puts them under the
// target's name. Both paths must lie on one file system, or rename fails.
void write_fsync_rename(const std::string& text, const fs::path& temporary, const fs::path& target)
{
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::size_t done = 0;
    // write may also take only part of the text, so each turn continues after the bytes already
    // accepted.
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written <= 0)
            break;
        done += static_cast<std::size_t>(written);
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.c_str(), target.c_str());
}

void RecordStoreSave(benchmark::State& state)
{
    RecordStore store(documents().path());
    // Loaded ahead of the loop, so this read is not part of the measured save.
    store.load("MFadm01");
    for (auto _ : state)
        benchmark::DoNotOptimize(store.save("MFadm01", documents().records()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * documents().text().size()));
}

void BareWriteFsyncRename(benchmark::State& state)
{
    // These names differ from the member file's, so the bare writes leave MFadm01.json as the load
    // benchmarks need it.
    const fs::path temporary = documents().data() / ".MFbare.json.tmp";
    const fs::path target = documents().data() / "MFbare.json";
    for (auto _ : state)
        write_fsync_rename(documents().text(), temporary, target);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * documents().text().size()));
}

// Sorts its own copy, leaving the caller's list in order. The list must not be empty; an even
// count gives the upper of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The save and the bare write of the same bytes taken in turns, so that a busy moment of the
// machine or the disk falls on both sides alike; reports both medians and their ratio. The
// list saved is the one loaded (argument 0), or the same records each built alone (1).
void SaveBesideBareWrite(benchmark::State& state)
{
    const RecordList& records = state.range(0) == 0 ? documents().records() : documents().records_built_alone();
    using clock = std::chrono::steady_clock;
    RecordStore store(documents().path());
    store.load("MFadm01");
    const fs::path temporary = documents().data() / ".MFbare.json.tmp";
    const fs::path target = documents().data() / "MFbare.json";
    std::vector<double> save_ms;
    std::vector<double> bare_ms;
    const auto milliseconds = [](clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    for (auto _ : state) {
        // Read once per round, before either list grows: round 0 saves first, round 1 writes bare
        // first, and so on.
        const bool save_first = save_ms.size() % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            const auto start = clock::now();
            // True on exactly one of the two sides. In round 1 save_first is false, so side 0 does
            // the bare write and side 1 the save.
            if ((side == 0) == save_first)
                benchmark::DoNotOptimize(store.save("MFadm01", records));
            else
                write_fsync_rename(documents().text(), temporary, target);
            ((side == 0) == save_first ? save_ms : bare_ms).push_back(milliseconds(clock::now() - start));
        }
        // The library expects seconds, hence the division; the reported time is that of the pair,
        // while the counters keep the sides apart.
        state.SetIterationTime((save_ms.back() + bare_ms.back()) / 1000.0);
    }
    state.counters["save_ms"] = median(save_ms);
    state.counters["bare_ms"] = median(bare_ms);
    state.counters["save_per_bare"] = median(save_ms) / median(bare_ms);
}

void RecordStoreLoad(benchmark::State& state)
{
    RecordStore store(documents().path());
    for (auto _ : state) {
        // Declared inside the loop, so freeing the loaded list is timed as well, as it is for the
        // parsed value in JsonLibraryReadAndParse.
        LoadResult loaded = store.load("MFadm01");
        if (loaded.records.size() != member_count)
            state.SkipWithError("the member file did not load whole");
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * documents().text().size()));
}

void JsonLibraryReadAndParse(benchmark::State& state)
{
    const fs::path file = documents().data() / "MFadm01.json";
    for (auto _ : state) {
        // ordered_json keeps the keys in file order, where the plain json type would sort them.
        auto parsed = nlohmann::ordered_json::parse(read_whole(file));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * documents().text().size()));
}

void SerializeRecordList(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(serialize_record_list(documents().records()));
}

void JsonLibraryDump(benchmark::State& state)
{
    // Parsed outside the loop, so only the dump is timed.
    const auto list = nlohmann::ordered_json::parse(documents().text());
    for (auto _ : state)
        benchmark::DoNotOptimize(list.dump(2));
}

}

// Wall-clock time, because waiting for the disk in fsync uses hardly any processor time and would
// otherwise barely count.
BENCHMARK(RecordStoreSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareWriteFsyncRename)->Unit(benchmark::kMillisecond)->UseRealTime();
// Manual time makes the library use SetIterationTime. The odd 41 rounds give each median a true
// middle value, at index 20.
BENCHMARK(SaveBesideBareWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(41);
BENCHMARK(RecordStoreLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(JsonLibraryReadAndParse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SerializeRecordList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(JsonLibraryDump)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
