#pragma once
// The QSO cache file: the count as a signed 32-bit little-endian number, then `count` records of
// 120 bytes. It carries the list from one run to the next.

#include <string>
#include <string_view>

#include "model/qso_list.h"

namespace carteo {

// Fills an empty list from the file; does nothing when the list is not empty or the file can't be
// read. A negative count gives an empty list; a count above 1000 or beyond the records present
// gives only the whole records that are there, at most 1000.
void LoadQsoCacheIfEmpty(QsoList& list, const std::string& path);
// Writes the whole list; false when the file could not be written (the old file then stays whole).
bool SaveQsoCache(const QsoList& list, const std::string& path, std::string* error = nullptr);
// Deletes the file; false when it did not exist or could not be deleted.
bool DeleteQsoCache(const std::string& path);

// The cache file's bytes for `list`, and the list that bytes in that layout give.
std::string EncodeQsoCache(const QsoList& list);
void DecodeQsoCache(std::string_view bytes, QsoList& list);

}  // namespace carteo
