#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace ampelle {

// The batteries' wear on one day, as the long record keeps it.
struct HealthDay {
    QDate date;
    double fullWh = 0;
    double designWh = 0;
    int cycles = -1; // -1 unknown

    // The full capacity in percent of the design.
    double percent() const { return fullWh / designWh * 100; }
    friend bool operator==(const HealthDay &, const HealthDay &) = default;
};

// The record's text, one day a line, fields separated by one blank:
//
//   <date, yyyy-mm-dd> <full Wh> <design Wh> <cycles or ->
//   2027-01-01 43.50 50.00 312
//
// Numbers use '.' whatever the locale. A line with more fields after these
// (a later version's) reads as its day all the same; lines starting with '#'
// are comments.
QByteArray healthDayLine(const HealthDay &day);
// The day of one line; nullopt for one that is none.
std::optional<HealthDay> parseHealthDayLine(QByteArrayView line);

// Where the long record of the batteries' wear persists: a day a line, for
// years. More than one program may write it; none loses what another wrote.
class HealthRecordStore {
public:
    virtual ~HealthRecordStore() = default;

    // The days, in date order.
    virtual std::vector<HealthDay> load() = 0;
    // Adds the day where the record holds no line of its date (a day it
    // holds already stays as first written), and gives the days the record
    // then holds, other programs' too; nullopt when it could not be written,
    // and then the record is as it was.
    virtual std::optional<std::vector<HealthDay>> add(const HealthDay &day) = 0;
};

// The file health beside the history in the state folder. Every read and
// write takes the lock health.lock beside it first; a write reads the file
// again under the lock, puts the new line in its place by date and replaces
// the file with one that is whole on the disk (replaceFileContents), so a
// crash or a full disk leaves the record as it was. Every other line (a
// later version's, a comment) is written back as it stood. A year of days
// is under 10 KB.
class HealthRecordFile : public HealthRecordStore {
public:
    explicit HealthRecordFile(QString folder = {});

    std::vector<HealthDay> load() override;
    std::optional<std::vector<HealthDay>> add(const HealthDay &day) override;

    QString path() const { return m_path; }

private:
    QString m_path;
};

} // namespace ampelle
