#pragma once

#include <thread>

namespace tidewick {

// Reads the installed fonts into Qt's font database on a thread of its own, from the moment the
// application object exists, while the splash screen makes its window. Otherwise the first font
// the splash screen measures reads them, the largest cost between the application object and the
// splash screen's show. Qt's font database is shared between threads under its own lock, so the
// splash screen's first font waits for the list at worst as long as it would take to read it.
// Made after FontConfigAhead::Wait(), so that fontconfig is not read twice at once.
class FontListAhead {
public:
    FontListAhead();
    ~FontListAhead();
    FontListAhead(const FontListAhead&) = delete;
    FontListAhead& operator=(const FontListAhead&) = delete;

private:
    std::thread reader_;
};

}  // namespace tidewick
