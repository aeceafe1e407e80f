#pragma once

#include "results/ResultRecord.h"

#include <QByteArray>

#include <optional>

// A record as one line of JSON, readable by a person and by any tool:
//   {"format":"trideni-results","version":1,"pupil":"Eva Nová","class":"7.A",
//    "id":"","activity":"practice","algorithm":"exchange","score":80,
//    "wrongTries":0,"seconds":312,"finished":"2026-12-18T09:41:07+01:00",
//    "kinds":[{"kind":"block","right":3,"asked":4}]}
// A later version may add keys; a reader of this one ignores them.
namespace ResultLine {

inline constexpr int version = 1;

QByteArray write(const ResultRecord& record);
// The record a line holds; none for a line of another format or version, or
// one that lacks a key or holds a value out of range.
std::optional<ResultRecord> read(const QByteArray& line);

// The names of the activities in the records.
QString activityKey(Activity activity);
std::optional<Activity> activityFromKey(const QString& key);

} // namespace ResultLine
