// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QDateTime>
#include <string>

namespace velmora {

// When a file made now is dated: SOURCE_DATE_EPOCH's time when it holds a whole number of
// seconds (as reproducible builds set it), else the current time.
QDateTime OutputDate();

// The PDF with its creation date written as when, in UTC at the one width D:YYYYMMDDHHmmssZ.
// QPdfWriter writes local time, whose width depends on the time zone; the cross-reference
// offsets after the date are moved by the difference, so that the file stays valid.
std::string WithCreationDate(std::string pdf, const QDateTime& when);

}  // namespace velmora
