// The tile of one pack: its title, picture and contents. The `PackCheckout` beside it on its object takes the pack.
// Its screen repaints it; every part that it shows may be absent.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Image;
class PackPicture;
class Text;

class IAPStoreItem : public BaseUIComp {
public:
    using Tiles = std::vector<Ref<IAPStoreItem>>;

    // Puts a copy of `prefab` in its place for each normal pack, and hides it. Gives all the tiles of that row.
    static Tiles FillRow(IAPStoreItem& prefab, Ref<BaseUIMenu> parentMenu);

    void Fields(FieldList& fields) override;

    void SetParentMenu(Ref<BaseUIMenu> parentMenu) { mParentMenu = parentMenu; }
    void SetPackName(const std::string& newPackName, Ref<BaseUIMenu> parentMenu);
    void UpdateUI();

    std::string PackName;
    Ref<Text> PackUIText, ContentText;
    // A tile has the bare icon or the whole picture.
    Ref<Image> PackIcon;
    Ref<PackPicture> PackImage;
    // The amount of the first reward.
    Ref<Text> RewardAmount;
    // The parent of the first is the label of the first take's bonus.
    Ref<Text> FirstTimeBonus_Text, FirstTimeBonus_Amount;
    // The bonus is told by the object two levels above `FirstTimeBonus_Amount`, in words of its own.
    bool isPackResouresCurrency = false;
    // Shown under the remove-ads offer.
    Ref<Object> EventTag;

private:
    void ShowAmount(int amount);

    Ref<BaseUIMenu> mParentMenu;
};
