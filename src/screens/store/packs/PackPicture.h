// The picture of a pack: its `Icon` as the scenery, and in front of that its fighters or its `CustomIcon` emblems.
#pragma once

#include "framework/ui/BaseUIComp.h"

class Image;

class PackPicture : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void Start() override;

    // An unknown pack changes nothing.
    void Show(const std::string& packName);
    // A short swell, for when another pack takes this one's place.
    void PopIn();

    // For a picture that always shows the same pack.
    std::string PackName;
    Ref<Image> Scenery;
    // Back to front.
    std::vector<Ref<Image>> Figures, Emblems;
};
