/*
 * Turns the skins that were gathered into the skins of the rig. Each is first read with everything
 * it extends and kept by name, its attachments as indices but its colours still as JSON. Once all
 * shapes are added, each is laid over the bare rig, which has the shared colours and the slots'
 * own shapes, and its colours are worked out for the whole palette.
 */
#include "engine/skeleton/rig/AttachmentReader.h"

namespace {

// A skin or an outfit, with all that it extends. Its colours are still as they are written.
struct Outfit {
    Skin skin;
    std::map<std::string, Json> colors;
};

class SkinReader {
public:
    SkinReader(const RigSource& source, AttachmentReader& attachments, Rig& rig)
        : mSource(source), mAttachments(attachments), mRig(rig) {}

    void Read() {
        Outfit bare = Empty();
        for (const auto& [name, entry] : mSource.colors.entries) bare.colors[name] = entry.json;
        Wear(bare, mSource.slotShapes, mSource.place);
        // All shapes first: only then is the palette whole.
        for (const auto& [name, entry] : mSource.skins.entries) Get(name, entry.place, 0);

        for (const auto& [name, entry] : mSource.skins.entries) {
            Outfit outfit = bare;
            Extend(outfit, mOutfits.at(name));
            mRig.skins[name] = Colored(outfit);
        }
        const std::string& chosen = mSource.defaultSkin;
        // Looks among the finished skins, so it must follow the loop. Without a chosen name the
        // default is the bare rig.
        mRig.defaultSkin = chosen.empty() ? Colored(bare) : Known(mRig.FindSkin(chosen), "skin", chosen, mSource.place);
    }

private:
    Outfit Empty() const { return {{.slots = std::vector<std::vector<int>>(mRig.slots.size())}}; }

    // Slots add up; colours and animations are replaced.
    static void Extend(Outfit& outfit, const Outfit& more) {
        // Both sides have a list for each slot of the rig, as Empty makes them.
        for (size_t i = 0; i < outfit.skin.slots.size(); ++i)
            std::ranges::copy(more.skin.slots[i], std::back_inserter(outfit.skin.slots[i]));
        for (const auto& [name, color] : more.colors) outfit.colors[name] = color;
        for (const auto& [asked, own] : more.skin.ownAnimations) outfit.skin.ownAnimations[asked] = own;
    }

    const Outfit& Get(const std::string& name, const ReadContext& asker, int depth) {
        // What several skins extend is read once, so its shapes are not added again for each of
        // them.
        if (const auto known = mOutfits.find(name); known != mOutfits.end()) return known->second;
        // An outfit is stored only when complete, so one that extends itself is not found above
        // and goes deeper until it fails here.
        if (depth > RigSource::DeepestNesting) asker.Fail("the skin extends itself");
        const RigEntry& entry =
            (mSource.outfits.entries.contains(name) ? mSource.outfits : mSource.skins).Get(name, asker);
        const ReadContext context(entry.place);

        // `own` is what the entry says itself, `outfit` the sum. The bases go in first, in the
        // order they are named, so the entry's own colours and animations replace theirs and its
        // attachments lie in front.
        Outfit own = Empty(), outfit = Empty();
        Json bases, slots = Json::Object();
        std::map<std::string, std::string> animations;
        const auto list = [&](FieldList& fields) {
            fields.Add("extends", bases);
            fields.Add("colors", own.colors);
            fields.Add("slots", slots);
            fields.Add("animations", animations);
        };
        ReadIn(context, [&] {
            FieldList::Read(list, entry.json, context);
            Wear(own, slots, context);
        });
        for (const auto& [asked, played] : animations) Swap(own.skin, asked, played, context);
        for (const std::string& base : ReadNames(bases, context)) Extend(outfit, Get(base, context, depth + 1));
        Extend(outfit, own);
        return mOutfits[name] = std::move(outfit);
    }

    void Wear(Outfit& outfit, const Json& slots, const ReadContext& context) {
        for (const auto& [slot, shapes] : slots.Members()) {
            const int index = Known(mRig.FindSlot(slot), "slot", slot, context);
            outfit.skin.slots[index].push_back(mAttachments.Add(shapes, ReadContext(context, slot)));
        }
    }

    void Swap(Skin& skin, const std::string& askedName, const std::string& ownName, const ReadContext& context) const {
        const RigAnimation& asked = Known(mRig.FindAnimation(askedName), "animation", askedName, context);
        const RigAnimation& own = Known(mRig.FindAnimation(ownName), "animation", ownName, context);
        if (asked.duration != own.duration)
            context.Fail(fmt::format("\"{}\" must be as long as \"{}\"", ownName, askedName));
        // Both point into the rig's animation map, whose elements do not move. A copy of the rig
        // would still point into the first one.
        skin.ownAnimations[&asked] = &own;
    }

    Skin Colored(const Outfit& outfit) const {
        Skin skin = outfit.skin;
        // One colour for each palette entry, in the palette's order, so that an index means the
        // same entry in every skin.
        for (const auto& [name, place] : mAttachments.Palette()) skin.colors.push_back(Resolve(outfit, name, place, 0));
        return skin;
    }

    // A name of the rig's, any other colour, or [first, second, share of the second].
    static Color Resolve(const Outfit& outfit, const Json& json, const ReadContext& context, int depth) {
        if (depth > RigSource::DeepestNesting) context.Fail("the colour is mixed from itself");
        // With a share of 0.25 the result lies a quarter of the way from the first to the second.
        // An array that does not start with a string is read as a plain colour below.
        if (json.IsArray() && json.Items().size() == 3 && json.Items()[0].IsString()) {
            const std::vector<Json>& mix = json.Items();
            return Lerp(Resolve(outfit, mix[0], context, depth + 1), Resolve(outfit, mix[1], context, depth + 1),
                        ReadAs<float>(mix[2], context));
        }
        // A name may stand for another name or a mix, so this goes on until a value is no known
        // name. Names are looked up in the finished outfit: a skin that replaces one colour also
        // changes the mixes made from it.
        const auto named = json.IsString() ? outfit.colors.find(json.AsString()) : outfit.colors.end();
        return named == outfit.colors.end() ? ReadAs<Color>(json, context)
                                            : Resolve(outfit, named->second, context, depth + 1);
    }

    const RigSource& mSource;
    AttachmentReader& mAttachments;
    Rig& mRig;
    std::map<std::string, Outfit> mOutfits;
};

}  // namespace

void ReadSkins(const RigSource& source, AttachmentReader& attachments, Rig& rig) {
    SkinReader(source, attachments, rig).Read();
}
