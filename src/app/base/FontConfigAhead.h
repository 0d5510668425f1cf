#pragma once

#include <thread>

namespace tidewick {

// Reads the system's font configuration on a thread of its own while the application object is
// made. Asking for the first font reads it otherwise: fontconfig parses every file of its
// configuration, the largest single cost before the splash screen can paint its captions. Wait()
// is called before anything asks for a font, so the two never read it at once.
class FontConfigAhead {
public:
    FontConfigAhead();
    ~FontConfigAhead();
    FontConfigAhead(const FontConfigAhead&) = delete;
    FontConfigAhead& operator=(const FontConfigAhead&) = delete;

    void Wait();

private:
    std::thread reader_;
};

}  // namespace tidewick
