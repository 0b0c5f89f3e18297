// The history file's reader and its merge over a history file made from the
// fuzzer's bytes, read, rewritten and appended to through the real store: no
// crash, no undefined behaviour, and no sample the reader accepted lost,
// doubled or put out of time order by a write; every line written reads back.
#include "platform/history_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace ampelle;

namespace {

struct Files {
    QTemporaryDir dir;
    HistoryFileStore store{dir.path()};
};

Files *files = nullptr;

void require(bool holds)
{
    if (!holds)
        std::abort();
}

bool earlier(const HistorySample &a, const HistorySample &b)
{
    return a.time < b.time;
}

std::size_t count(const std::vector<HistorySample> &samples, const HistorySample &s)
{
    return std::size_t(std::count(samples.begin(), samples.end(), s));
}

// What a merge of `a` then `b` from `keepFrom` on must give, checked without
// the merge's own code: in time order; each sample of either from
// `keepFrom` on once, and nothing else; samples of one second in the order
// they first came.
void checkMerged(const std::vector<HistorySample> &merged, const std::vector<HistorySample> &a,
    const std::vector<HistorySample> &b, qint64 keepFrom)
{
    require(std::is_sorted(merged.begin(), merged.end(), earlier));
    std::vector<HistorySample> all = a;
    all.insert(all.end(), b.begin(), b.end());
    for (const HistorySample &s : all)
        require(count(merged, s) == (s.time >= keepFrom ? 1 : 0));
    for (const HistorySample &s : merged)
        require(count(all, s) > 0);
    for (std::size_t i = 1; i < merged.size(); ++i) {
        if (merged[i - 1].time != merged[i].time)
            continue;
        const auto first = [&](const HistorySample &s) { return std::find(all.begin(), all.end(), s); };
        require(first(merged[i - 1]) < first(merged[i]));
    }
}

// The file holds these samples, in time order; a sample a writer added once
// more may stand twice, which every reader takes as one.
void checkStored(const std::vector<HistorySample> &expected)
{
    const LoadedHistory stored = files->store.load();
    require(!stored.unreadable);
    require(std::is_sorted(stored.samples.begin(), stored.samples.end(), earlier));
    require(mergeHistories(stored.samples, {}, std::numeric_limits<qint64>::min()) == expected);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    files = new Files;
    require(files->dir.isValid());
    // libFuzzer ends the run with exit(): the folder goes with it.
    std::atexit([] { delete files; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile f(files->store.path());
        require(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(f.write(text) == text.size());
    }
    const LoadedHistory read = files->store.load();
    require(!read.unreadable);
    const std::vector<HistorySample> &a = read.samples;
    for (const HistorySample &s : a) {
        require(isStorable(s));
        // Its line reads back as itself.
        require(parseHistoryLine(historyLine(s)) == s);
    }

    // Another program's samples: those of the text's second half, in time
    // order as a writer gives them.
    std::vector<HistorySample> b;
    for (const QByteArray &line : text.mid(text.size() / 2).split('\n')) {
        if (const std::optional<HistorySample> s = parseHistoryLine(line))
            b.push_back(*s);
    }
    std::stable_sort(b.begin(), b.end(), earlier);
    const qint64 keepFrom = a.empty() || size % 2 == 0 ? std::numeric_limits<qint64>::min() : a[a.size() / 2].time;

    const std::optional<std::vector<HistorySample>> merged = files->store.rewrite(b, keepFrom);
    require(merged.has_value());
    require(*merged == mergeHistories(a, b, keepFrom));
    checkMerged(*merged, a, b, keepFrom);
    require(files->store.load().samples == *merged);
    // The lines that are no samples stay, but for those gone with old
    // samples; a torn last line is now closed.
    if (keepFrom == std::numeric_limits<qint64>::min())
        require(files->store.load().skippedLines + 1 >= read.skippedLines);

    // Appending loses nothing and keeps the order: samples the file holds
    // already stay once, those it let go of come back; appending later
    // samples adds them at the end.
    require(files->store.append(b));
    std::vector<HistorySample> later = mergeHistories(*merged, b, std::numeric_limits<qint64>::min());
    checkStored(later);
    const qint64 last = later.empty() ? 1 : later.back().time;
    if (last < std::numeric_limits<qint64>::max() - 120) {
        const std::vector<HistorySample> added{
            {last + 60, 50, 0, 7.5}, {last + 120, 49, 1, HistorySample::kUnknownDraw}};
        require(files->store.append(added));
        later.insert(later.end(), added.begin(), added.end());
        checkStored(later);
    }
    return 0;
}
