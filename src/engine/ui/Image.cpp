/*
 * Draws a picture into the widget's rectangle. Draw first settles which area to cover and which
 * part of the picture to show, then takes one of three ways: a radial fan, nine slices or a single
 * quad. For the quad, Filled cuts area and picture by the same share, so a partial fill crops. The
 * slices are laid into the area already cut, so their borders keep their look while the middle
 * shrinks.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(Image);

namespace {

bool HasBorders(const Sprite& sprite) { return sprite && sprite->borderMin + sprite->borderMax != Vec2(); }

// A picture that is sliced along one axis only keeps the proportions of its ends, and so the angle of a slant.
Vec2 BorderScale(const Picture& picture, Vec2 size) {
    const Vec2 borders = picture.borderMin + picture.borderMax;
    const Vec2 stretch = size / picture.size;
    // With borders of 20 left and right only, a picture 50 high drawn 100 high gets ends 40 wide.
    const Vec2 wanted{borders.y == 0 ? stretch.y : 1, borders.x == 0 ? stretch.x : 1};
    // Keeps opposite borders from overlapping: in a width of 60 those ends shrink to 30 each. The
    // lower bound of 1 avoids dividing by zero where there is no border.
    return glm::min(wanted, size / glm::max(borders, Vec2(1)));
}

// Where the ray from the middle of the unit square leaves it, `turn` of a circle clockwise from the top.
Vec2 OnUnitSquare(float turn) {
    const Vec2 ray = Direction(90 - 360 * turn);
    // Dividing by the longer side pushes the point out to the edge: an eighth of a turn gives the
    // corner (1, 1), a quarter gives (1, 0.5).
    return Vec2(0.5f) + ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

void Image::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("sprite", sprite);
    fields.Add("mode", mode);
    fields.Add("fillAmount", fillAmount);
    fields.Add("fillFrom", fillFrom);
    fields.Add("flipX", flipX);
}

void Image::SetNativeSize(float scale) { Rect().SetSize(sprite->size * scale); }

void Image::Draw(DrawList& list) const {
    Bounds area = Rect().Rect();
    // Written as a negation so that a NaN draws nothing either.
    if (area.IsEmpty() || !(fillAmount > 0)) return;
    Affine toWorld = Obj().ToWorld();
    // Mirrors about the centre of the rectangle: with the centre at 50, 20 goes to 80. The fill is
    // mirrored too, so Left then fills from the right.
    if (flipX) toWorld = toWorld * Affine::From({area.Center().x * 2, 0}, 0, {-1, 1});

    Bounds uv = DrawList::WholePicture;
    if (sprite && mode != Mode::Stretch) {
        const Vec2 stretch = area.Size() / sprite->size;
        // The pivot decides where a smaller picture sits, or which part of a larger one stays in
        // view.
        const Anchor hold = Anchor::At(Rect().Pivot());
        // A sprite of 100 by 50 in a 200 by 200 area stretches by 2 and 4. Fit takes the 2 and
        // draws 200 by 100; Cover keeps the area and shows half the sprite's width.
        if (mode == Mode::Fit) area = Aligned(sprite->size * std::min(stretch.x, stretch.y), area, hold);
        if (mode == Mode::Cover) uv = Aligned(stretch / std::max(stretch.x, stretch.y), uv, hold);
        // Coordinates above 1 repeat the picture, here twice across and four times up in the same
        // example.
        if (mode == Mode::Tiled && sprite->repeats) uv.max = stretch;
    }

    // Radial comes first, so a picture with borders is not sliced then.
    if (fillFrom == FillFrom::Radial)
        DrawRadial(list, toWorld, area, uv);
    else if (mode == Mode::Stretch && HasBorders(sprite))
        DrawSliced(list, toWorld, Filled(area));
    else
        list.Quad(sprite, toWorld, Filled(area), GetPaint(), Filled(uv));
}

Bounds Image::Filled(Bounds box) const {
    // At 0.25 a box 200 wide loses 150 on the side away from fillFrom. Radial leaves it whole.
    const Vec2 missing = box.Size() * (1 - Clamp01(fillAmount));
    if (fillFrom == FillFrom::Left) box.max.x -= missing.x;
    if (fillFrom == FillFrom::Right) box.min.x += missing.x;
    if (fillFrom == FillFrom::Bottom) box.max.y -= missing.y;
    if (fillFrom == FillFrom::Top) box.min.y += missing.y;
    return box;
}

void Image::DrawSliced(DrawList& list, const Affine& toWorld, const Bounds& area) const {
    const Picture& picture = *sprite.Shared();
    const Vec2 scale = BorderScale(picture, area.Size());
    // Four lines an axis bound three cells; the outer two take the scaled borders and the middle
    // one the rest.
    const Vec2 cuts[] = {area.min, area.min + picture.borderMin * scale, area.max - picture.borderMax * scale,
                         area.max};
    const Vec2 uvCuts[] = {
        {0, 0}, picture.borderMin / picture.size, Vec2(1) - picture.borderMax / picture.size, {1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [row, column](const Vec2* lines) {
                return Bounds{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // A side without a border gives a cell of no width or height, which is skipped.
            if (!cell(cuts).IsEmpty()) list.Quad(sprite, toWorld, cell(cuts), GetPaint(), cell(uvCuts));
        }
    }
}

// A fan with a point at every eighth of the turn, which takes in the four corners.
void Image::DrawRadial(DrawList& list, const Affine& toWorld, const Bounds& area, const Bounds& uv) const {
    constexpr int Sectors = 8;
    const float fill = Clamp01(fillAmount);
    const auto vertexAt = [&](Vec2 unit) {
        return MeshVertex{glm::mix(area.min, area.max, unit), glm::mix(uv.min, uv.max, unit)};
    };
    std::vector<MeshVertex> vertices{vertexAt(Vec2(0.5f)), vertexAt(OnUnitSquare(0))};
    std::vector<uint16_t> triangles;
    // A fill of 0.3 takes three sectors, from 0, 0.125 and 0.25, with the last point held at 0.3.
    // Vertex 0 is the middle and vertex 1 the top, so each sector joins its own number to the
    // next.
    for (uint16_t sector = 1; float(sector - 1) / Sectors < fill; ++sector) {
        vertices.push_back(vertexAt(OnUnitSquare(std::min(fill, float(sector) / Sectors))));
        triangles.insert(triangles.end(), {0, sector, uint16_t(sector + 1)});
    }
    list.Mesh(sprite, toWorld, vertices, triangles, GetPaint());
}
