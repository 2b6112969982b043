// Paging through a list of packs, past those that the player owns.
#pragma once

#include <string>
#include <vector>

class PackList {
public:
    // The normal packs, then `extra`.
    explicit PackList(const std::vector<std::string>& extra = {});

    const std::vector<std::string>& Names() const { return mNames; }
    int Index() const { return mIndex; }
    const std::string& Current() const { return mNames[mIndex]; }
    // Whether there is another pack to page to.
    bool HasSeveralUnowned() const;

    // A name that is not listed changes nothing.
    void Select(const std::string& packName);
    // `direction` is 1 or -1, and wraps around. With every pack owned it comes back to where it started.
    void Step(int direction);

private:
    std::vector<std::string> mNames;
    int mIndex = 0;
};
