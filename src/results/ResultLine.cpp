/*
 * Converts a result record to one line of compact JSON and back. Writing puts in a format name and
 * a version, and reading demands both before it looks at the rest. Reading is all or nothing: one
 * required field that is missing, of the wrong type or out of range yields no record. The activity
 * keys in one table serve both directions.
 */
#include "results/ResultLine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

namespace ResultLine {

namespace {

const QString formatName = QStringLiteral("trideni-results");

// These keys are what written lines contain, so changing one makes lines that hold the old key
// unreadable.
constexpr std::array activityKeys{
    std::pair{Activity::Practice, "practice"},
    std::pair{Activity::FindFault, "find-fault"},
    std::pair{Activity::BuildChart, "build-chart"},
    std::pair{Activity::OrderListing, "order-listing"},
};

QJsonArray kindsArray(const std::vector<KindScore>& kinds) {
    QJsonArray array;
    for (const KindScore& kind : kinds) {
        array.append(
            QJsonObject{{"kind", kind.kind}, {"right", kind.right}, {"asked", kind.asked}});
    }
    return array;
}

// Accepts a JSON number from 0 to most without a fraction; a missing key, or a number given as a
// string, yields nothing.
std::optional<int> wholeNumber(const QJsonObject& object, const char* key, int most) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // The range is checked before the cast, since converting a double too large for int is
    // undefined. 72.5 is refused because the cast gives 72.
    if (number < 0 || number > most || number != static_cast<int>(number)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<std::vector<KindScore>> kindsFrom(const QJsonValue& value) {
    std::vector<KindScore> kinds;
    // A value that is missing or not an array reads as an empty array, so the result is an empty
    // list and not a failure.
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject object = item.toObject();
        const auto right = wholeNumber(object, "right", 1'000'000);
        const auto asked = wholeNumber(object, "asked", 1'000'000);
        // One bad entry, such as 5 right of 3 asked, rejects the whole list and with it the
        // record.
        if (!object.value(QLatin1String("kind")).isString() || !right || !asked ||
            *right > *asked) {
            return std::nullopt;
        }
        kinds.push_back({object.value(QLatin1String("kind")).toString(), *right, *asked});
    }
    return kinds;
}

} // namespace

// An activity that is not in the table gives an empty key, which activityFromKey does not
// recognise, so such a line cannot be read back.
QString activityKey(Activity activity) {
    for (const auto& [known, key] : activityKeys) {
        if (known == activity) {
            return QString::fromLatin1(key);
        }
    }
    return {};
}

std::optional<Activity> activityFromKey(const QString& key) {
    for (const auto& [activity, known] : activityKeys) {
        if (key == QLatin1String(known)) {
            return activity;
        }
    }
    return std::nullopt;
}

// Compact JSON has no line breaks of its own and escapes those inside strings, so a record stays
// on one line whatever the pupil's name holds. The finishing time is written to whole seconds.
QByteArray write(const ResultRecord& record) {
    const QJsonObject object{
        {"format", formatName},
        {"version", version},
        {"pupil", record.pupil.name},
        {"class", record.pupil.className},
        {"id", record.pupil.id},
        {"activity", activityKey(record.activity)},
        {"algorithm", record.algorithm},
        {"score", record.scorePercent},
        {"wrongTries", record.wrongTries},
        {"seconds", record.seconds},
        {"finished", record.finished.toString(Qt::ISODate)},
        {"kinds", kindsArray(record.kinds)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<ResultRecord> read(const QByteArray& line) {
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(line, &error).object();
    // A line that does not parse, or whose top level is not an object, gives an empty object here
    // and fails these checks. The version must match exactly, so raising it shuts out lines
    // written before.
    if (error.error != QJsonParseError::NoError || object.value("format") != formatName ||
        object.value("version") != version) {
        return std::nullopt;
    }
    const auto activity = activityFromKey(object.value("activity").toString());
    const auto score = wholeNumber(object, "score", 100);
    const auto wrongTries = wholeNumber(object, "wrongTries", 1'000'000);
    // The longest time accepted is 365 days, 31,536,000 seconds, which fits an int.
    const auto seconds = wholeNumber(object, "seconds", 365 * 24 * 3600);
    const QDateTime finished =
        QDateTime::fromString(object.value("finished").toString(), Qt::ISODate);
    const auto kinds = kindsFrom(object.value("kinds"));
    const QString name = object.value("pupil").toString();
    // A name of nothing but spaces is refused, but an accepted name is stored untrimmed, as it was
    // written.
    if (!activity || !score || !wrongTries || !seconds || !finished.isValid() || !kinds ||
        name.trimmed().isEmpty()) {
        return std::nullopt;
    }
    ResultRecord record;
    // Class, id and algorithm are optional: when missing or not strings they become empty strings
    // and the record is still accepted.
    record.pupil = {name, object.value("class").toString(), object.value("id").toString()};
    record.activity = *activity;
    record.algorithm = object.value("algorithm").toString();
    record.scorePercent = *score;
    record.wrongTries = *wrongTries;
    record.seconds = *seconds;
    record.finished = finished;
    record.kinds = *kinds;
    return record;
}

} // namespace ResultLine
