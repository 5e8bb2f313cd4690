// A record file of one record with very many keys (300,000 keys make about 4 MB), loaded by
// the record reader, beside the least any reader must do: check the same text as JSON. And a
// record of as many keys built by set, beside appending the same fields to a vector. Run
// with --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true and compare the
// medians; the time per key should not grow with the number of keys.
#include "app/record_store.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

std::string key_name(int i) { return "k" + std::to_string(i); }

std::vector<std::string> key_names(int keys)
{
    std::vector<std::string> names;
    for (int i = 0; i < keys; ++i)
        names.push_back(key_name(i));
    return names;
}

void count_keys(benchmark::State& state)
{
    state.counters["ns_per_key"] = benchmark::Counter(static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// [{"k0":"0","k1":"1",...}] without blanks: about 14 bytes a key.
const std::string& record_text(int keys)
{
    static std::map<int, std::string> texts;
    std::string& text = texts[keys];
    if (text.empty()) {
        text = "[{";
        for (int i = 0; i < keys; ++i) {
            if (i > 0)
                text += ',';
            text += "\"" + key_name(i) + "\":\"" + std::to_string(i % 10) + "\"";
        }
        text += "}]";
    }
    return text;
}

void ReadRecordOfManyKeys(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    const std::string& text = record_text(keys);
    for (auto _ : state) {
        auto records = parse_record_list(text, "MFadm01.json");
        if (!records || records->front().fields().size() != static_cast<std::size_t>(keys))
            state.SkipWithError("the record did not load whole");
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
    count_keys(state);
}

void JsonLibraryAcceptsTheSameText(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    const std::string& text = record_text(keys);
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::accept(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    count_keys(state);
}

void SetEveryKeyOfANewRecord(benchmark::State& state)
{
    const std::vector<std::string> names = key_names(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Record record;
        for (const std::string& name : names)
            record.set(name, "1");
        benchmark::DoNotOptimize(record);
    }
    count_keys(state);
}

void AppendEveryFieldToAVector(benchmark::State& state)
{
    const std::vector<std::string> names = key_names(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<Record::Field> fields;
        for (const std::string& name : names)
            fields.emplace_back(name, "1");
        benchmark::DoNotOptimize(fields);
    }
    count_keys(state);
}

}

BENCHMARK(ReadRecordOfManyKeys)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(JsonLibraryAcceptsTheSameText)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SetEveryKeyOfANewRecord)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AppendEveryFieldToAVector)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
