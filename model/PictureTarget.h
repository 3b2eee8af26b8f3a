#pragma once
// Whatever shows a picture, as the model sees it: an alarm loads its picture
// file into one without knowing how pictures are read or drawn.

#include <string>

namespace zelk {

// Loads a file into itself, choosing the reader by the file's extension, and
// keeps what it had when loading fails (the failure is thrown on).
class PictureTarget {
public:
    virtual ~PictureTarget() = default;
    virtual void LoadFromFile(const std::string &fileName) = 0;
};

} // namespace zelk
