// Write and read of a save-sized record: about 120 fields and 30 lists holding 2,000 small records;
// and the round trip of a late-game slot file through the game's own serializer, in memory.
#include "engine/core/Log.h"
#include "engine/platform/JsonRecord.h"
#include "foundation/save/PlainJsonSerialization.h"
#include "foundation/save/SaveData.h"
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The element type of the big record's lists. MakeRecord fills it with a braced list, so the order
// of these members matters: moving one would put values in the wrong member or stop the code from
// compiling.
struct SmallRecord {
    int ID = 0;
    int Count = 0;
    bool isNew = false;
    std::string Name;
    // Hands the visitor each field's name together with a reference to the member. The visitor's
    // type is a template parameter, so one list of fields can serve both writing and reading, and
    // the two cannot drift apart. A new member has to be added here as well to take part.
    template <class V> void VisitFields(V& v) {
        v.Field("ID", ID);
        v.Field("Count", Count);
        v.Field("isNew", isNew);
        v.Field("Name", Name);
    }
};

// Carries 60 whole numbers, 20 texts, 10 fractions and 30 lists, 120 named fields in all. Most of
// the plain fields keep their defaults, so they add the cost of a name and a short value, while
// the lists hold the bulk of the data.
struct BigRecord {
    int counter00 = 0;
    int counter01 = 0;
    int counter02 = 0;
    int counter03 = 0;
    int counter04 = 0;
    int counter05 = 0;
    int counter06 = 0;
    int counter07 = 0;
    int counter08 = 0;
    int counter09 = 0;
    int counter10 = 0;
    int counter11 = 0;
    int counter12 = 0;
    int counter13 = 0;
    int counter14 = 0;
    int counter15 = 0;
    int counter16 = 0;
    int counter17 = 0;
    int counter18 = 0;
    int counter19 = 0;
    int counter20 = 0;
    int counter21 = 0;
    int counter22 = 0;
    int counter23 = 0;
    int counter24 = 0;
    int counter25 = 0;
    int counter26 = 0;
    int counter27 = 0;
    int counter28 = 0;
    int counter29 = 0;
    int counter30 = 0;
    int counter31 = 0;
    int counter32 = 0;
    int counter33 = 0;
    int counter34 = 0;
    int counter35 = 0;
    int counter36 = 0;
    int counter37 = 0;
    int counter38 = 0;
    int counter39 = 0;
    int counter40 = 0;
    int counter41 = 0;
    int counter42 = 0;
    int counter43 = 0;
    int counter44 = 0;
    int counter45 = 0;
    int counter46 = 0;
    int counter47 = 0;
    int counter48 = 0;
    int counter49 = 0;
    int counter50 = 0;
    int counter51 = 0;
    int counter52 = 0;
    int counter53 = 0;
    int counter54 = 0;
    int counter55 = 0;
    int counter56 = 0;
    int counter57 = 0;
    int counter58 = 0;
    int counter59 = 0;
    // All but the first of these stay empty, so the text fields mostly measure the handling of
    // names and empty strings.
    std::string text00;
    std::string text01;
    std::string text02;
    std::string text03;
    std::string text04;
    std::string text05;
    std::string text06;
    std::string text07;
    std::string text08;
    std::string text09;
    std::string text10;
    std::string text11;
    std::string text12;
    std::string text13;
    std::string text14;
    std::string text15;
    std::string text16;
    std::string text17;
    std::string text18;
    std::string text19;
    float ratio00 = 0.0f;
    float ratio01 = 0.0f;
    float ratio02 = 0.0f;
    float ratio03 = 0.0f;
    float ratio04 = 0.0f;
    float ratio05 = 0.0f;
    float ratio06 = 0.0f;
    float ratio07 = 0.0f;
    float ratio08 = 0.0f;
    float ratio09 = 0.0f;
    // Thirty separate lists rather than one long one, so opening, closing and growing a list are
    // part of the cost too.
    std::vector<SmallRecord> records00;
    std::vector<SmallRecord> records01;
    std::vector<SmallRecord> records02;
    std::vector<SmallRecord> records03;
    std::vector<SmallRecord> records04;
    std::vector<SmallRecord> records05;
    std::vector<SmallRecord> records06;
    std::vector<SmallRecord> records07;
    std::vector<SmallRecord> records08;
    std::vector<SmallRecord> records09;
    std::vector<SmallRecord> records10;
    std::vector<SmallRecord> records11;
    std::vector<SmallRecord> records12;
    std::vector<SmallRecord> records13;
    std::vector<SmallRecord> records14;
    std::vector<SmallRecord> records15;
    std::vector<SmallRecord> records16;
    std::vector<SmallRecord> records17;
    std::vector<SmallRecord> records18;
    std::vector<SmallRecord> records19;
    std::vector<SmallRecord> records20;
    std::vector<SmallRecord> records21;
    std::vector<SmallRecord> records22;
    std::vector<SmallRecord> records23;
    std::vector<SmallRecord> records24;
    std::vector<SmallRecord> records25;
    std::vector<SmallRecord> records26;
    std::vector<SmallRecord> records27;
    std::vector<SmallRecord> records28;
    std::vector<SmallRecord> records29;
    // Names are spelled out by hand and must match their members one for one. A name used twice,
    // or a member left out, would change what is measured without any compile error.
    template <class V> void VisitFields(V& v) {
        v.Field("counter00", counter00);
        v.Field("counter01", counter01);
        v.Field("counter02", counter02);
        v.Field("counter03", counter03);
        v.Field("counter04", counter04);
        v.Field("counter05", counter05);
        v.Field("counter06", counter06);
        v.Field("counter07", counter07);
        v.Field("counter08", counter08);
        v.Field("counter09", counter09);
        v.Field("counter10", counter10);
        v.Field("counter11", counter11);
        v.Field("counter12", counter12);
        v.Field("counter13", counter13);
        v.Field("counter14", counter14);
        v.Field("counter15", counter15);
        v.Field("counter16", counter16);
        v.Field("counter17", counter17);
        v.Field("counter18", counter18);
        v.Field("counter19", counter19);
        v.Field("counter20", counter20);
        v.Field("counter21", counter21);
        v.Field("counter22", counter22);
        v.Field("counter23", counter23);
        v.Field("counter24", counter24);
        v.Field("counter25", counter25);
        v.Field("counter26", counter26);
        v.Field("counter27", counter27);
        v.Field("counter28", counter28);
        v.Field("counter29", counter29);
        v.Field("counter30", counter30);
        v.Field("counter31", counter31);
        v.Field("counter32", counter32);
        v.Field("counter33", counter33);
        v.Field("counter34", counter34);
        v.Field("counter35", counter35);
        v.Field("counter36", counter36);
        v.Field("counter37", counter37);
        v.Field("counter38", counter38);
        v.Field("counter39", counter39);
        v.Field("counter40", counter40);
        v.Field("counter41", counter41);
        v.Field("counter42", counter42);
        v.Field("counter43", counter43);
        v.Field("counter44", counter44);
        v.Field("counter45", counter45);
        v.Field("counter46", counter46);
        v.Field("counter47", counter47);
        v.Field("counter48", counter48);
        v.Field("counter49", counter49);
        v.Field("counter50", counter50);
        v.Field("counter51", counter51);
        v.Field("counter52", counter52);
        v.Field("counter53", counter53);
        v.Field("counter54", counter54);
        v.Field("counter55", counter55);
        v.Field("counter56", counter56);
        v.Field("counter57", counter57);
        v.Field("counter58", counter58);
        v.Field("counter59", counter59);
        v.Field("text00", text00);
        v.Field("text01", text01);
        v.Field("text02", text02);
        v.Field("text03", text03);
        v.Field("text04", text04);
        v.Field("text05", text05);
        v.Field("text06", text06);
        v.Field("text07", text07);
        v.Field("text08", text08);
        v.Field("text09", text09);
        v.Field("text10", text10);
        v.Field("text11", text11);
        v.Field("text12", text12);
        v.Field("text13", text13);
        v.Field("text14", text14);
        v.Field("text15", text15);
        v.Field("text16", text16);
        v.Field("text17", text17);
        v.Field("text18", text18);
        v.Field("text19", text19);
        v.Field("ratio00", ratio00);
        v.Field("ratio01", ratio01);
        v.Field("ratio02", ratio02);
        v.Field("ratio03", ratio03);
        v.Field("ratio04", ratio04);
        v.Field("ratio05", ratio05);
        v.Field("ratio06", ratio06);
        v.Field("ratio07", ratio07);
        v.Field("ratio08", ratio08);
        v.Field("ratio09", ratio09);
        v.Field("records00", records00);
        v.Field("records01", records01);
        v.Field("records02", records02);
        v.Field("records03", records03);
        v.Field("records04", records04);
        v.Field("records05", records05);
        v.Field("records06", records06);
        v.Field("records07", records07);
        v.Field("records08", records08);
        v.Field("records09", records09);
        v.Field("records10", records10);
        v.Field("records11", records11);
        v.Field("records12", records12);
        v.Field("records13", records13);
        v.Field("records14", records14);
        v.Field("records15", records15);
        v.Field("records16", records16);
        v.Field("records17", records17);
        v.Field("records18", records18);
        v.Field("records19", records19);
        v.Field("records20", records20);
        v.Field("records21", records21);
        v.Field("records22", records22);
        v.Field("records23", records23);
        v.Field("records24", records24);
        v.Field("records25", records25);
        v.Field("records26", records26);
        v.Field("records27", records27);
        v.Field("records28", records28);
        v.Field("records29", records29);
    }
};

// Builds the same record on each call, with nothing random in it, so that the write and read
// benchmarks work on equal data and their file sizes can be compared between runs.
BigRecord MakeRecord() {
    BigRecord r;
    r.counter00 = 123456;
    r.text00 = "000_Forest";
    r.ratio00 = 0.5f;
    // Pointers to the thirty lists let the loop below choose one by index. They point into the
    // local record, so they may be used only before it is returned.
    std::vector<SmallRecord>* lists[] = {
        &r.records00, &r.records01, &r.records02, &r.records03, &r.records04, &r.records05,
        &r.records06, &r.records07, &r.records08, &r.records09, &r.records10, &r.records11,
        &r.records12, &r.records13, &r.records14, &r.records15, &r.records16, &r.records17,
        &r.records18, &r.records19, &r.records20, &r.records21, &r.records22, &r.records23,
        &r.records24, &r.records25, &r.records26, &r.records27, &r.records28, &r.records29,
    };
    // Deals the records out in turn: number 31 goes to records01 as ID 31, Count 93, not new,
    // named "item_31". As 2000 is 66 * 30 + 20, the first 20 lists end with 67 records and the
    // last 10 with 66. The 30 here must equal the length of the pointer array, or the index would
    // run past its end.
    for (int i = 0; i < 2000; ++i)
        lists[i % 30]->push_back({i, i * 3, i % 2 == 0, "item_" + std::to_string(i)});
    return r;
}

// The record is built once before the loop, so only turning it into text is timed.
void BM_JsonRecordWrite(benchmark::State& state) {
    const BigRecord record = MakeRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The text is made anew on each pass, so allocating and freeing the string count towards
        // the time.
        std::string text = engine::JsonRecords::Write(record);
        bytes = text.size();
        // Nothing else uses the text's contents, so without this the compiler would be free to
        // drop work whose result is never seen.
        benchmark::DoNotOptimize(text);
    }
    state.counters["fileBytes"] = static_cast<double>(bytes);
    // Total bytes over all passes, from which the library works out bytes per second. The size of
    // the last pass can stand for all of them because the record is constant.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_JsonRecordWrite)->Unit(benchmark::kMillisecond);

// The counterpart of the write benchmark: its input is the writer's own output for the same
// record, made once outside the timing.
void BM_JsonRecordRead(benchmark::State& state) {
    const std::string text = engine::JsonRecords::Write(MakeRecord());
    // Lives until the function ends, so anything logged by the reads falls within the capture.
    engine::LogCapture quiet;
    for (auto _ : state) {
        // A fresh record for each pass, so lists filled by the pass before can neither pile up nor
        // lend their memory. Creating and destroying the record is therefore part of the measured
        // time.
        BigRecord record;
        const bool ok = static_cast<bool>(engine::JsonRecords::Read(text, record));
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(record);
    }
    state.counters["fileBytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonRecordRead)->Unit(benchmark::kMillisecond);

// The slot pinned by the save tests: a record near the end of the game.
const std::string& LateGameSlot() {
    // Read from disk on the first call only; later calls return a reference to the same string,
    // which lives until the program ends, so callers may hold on to it.
    static const std::string text = [] {
        // The path starts from a source folder fixed at compile time, so it does not depend on the
        // folder the benchmark is started from. Binary mode keeps the bytes as they are on disk.
        // If the file cannot be opened, nothing is copied and the text stays empty, which
        // SlotCounters later turns into an error.
        std::ifstream in(std::string(ZAD_SOURCE_DIR) + "/tests/foundation/save/LateGameSlot.save",
                         std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }();
    return text;
}

// Shared ending of the slot benchmarks, to be called after the timing loop, when the number of
// passes is final. The byte count is for one pass: 1,000 bytes over 50 passes are reported as
// 50,000 processed.
void SlotCounters(benchmark::State& state, std::size_t bytes) {
    state.counters["fileBytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    // An empty slot would otherwise show up as a very fast result; marking the run as failed keeps
    // that figure from being taken for a real one.
    if (bytes == 0) state.SkipWithError("the late-game slot file is missing");
}

// Times only the writing, since the slot is parsed once beforehand.
void BM_SaveSlotWrite(benchmark::State& state) {
    PlainJsonSerialization json;
    std::shared_ptr<SaveData> record = json.FromJson(LateGameSlot());
    // The record is dereferenced in the loop, so a slot that gives none has to end the run here.
    if (!record) return state.SkipWithError("the late-game slot does not read");
    for (auto _ : state) {
        std::string text = json.ToJson(*record, true);
        benchmark::DoNotOptimize(text);
    }
    // The rate is based on the size of the stored slot file, not on the length of the text just
    // written.
    SlotCounters(state, LateGameSlot().size());
}
BENCHMARK(BM_SaveSlotWrite)->Unit(benchmark::kMillisecond);

// Parses the same text on each pass. The record is released at the end of the pass, so freeing it
// is timed along with the parsing.
void BM_SaveSlotRead(benchmark::State& state) {
    PlainJsonSerialization json;
    for (auto _ : state) {
        std::shared_ptr<SaveData> record = json.FromJson(LateGameSlot());
        benchmark::DoNotOptimize(record);
    }
    SlotCounters(state, LateGameSlot().size());
}
BENCHMARK(BM_SaveSlotRead)->Unit(benchmark::kMillisecond);

// What a save point costs in memory and what the title pays per slot: the record written and read.
void BM_SaveSlotRoundTrip(benchmark::State& state) {
    PlainJsonSerialization json;
    // Parsed once, outside the timing, to serve as the source for each pass.
    std::shared_ptr<SaveData> record = json.FromJson(LateGameSlot());
    if (!record) return state.SkipWithError("the late-game slot does not read");
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = json.ToJson(*record, true);
        bytes = text.size();
        // The copy read back is dropped rather than fed into the next pass, so each pass starts
        // from the same record and differences cannot build up.
        std::shared_ptr<SaveData> back = json.FromJson(text);
        benchmark::DoNotOptimize(back);
    }
    // Here the size is that of the text written in the loop, the same text that was read back. It
    // is counted once per pass although it is handled twice, so the rate is for whole round trips.
    SlotCounters(state, bytes);
}
BENCHMARK(BM_SaveSlotRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace
