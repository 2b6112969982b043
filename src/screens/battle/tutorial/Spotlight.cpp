#include "screens/battle/tutorial/Spotlight.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(Spotlight);

namespace {

constexpr int PointsPerCorner = 7;
constexpr int OutlinePoints = 4 * PointsPerCorner;
// Where the opening's edge is clear, where it is solid, and beyond the screen.
constexpr int Outlines = 3;

// A point of the outline that lies `distance` outside the box, counted anticlockwise from its right side.
Vec2 OutlinePoint(const Bounds& box, int index, float distance) {
    const int corner = index / PointsPerCorner;
    const float degrees = 90 * (float(corner) + float(index % PointsPerCorner) / (PointsPerCorner - 1));
    const Vec2 origin{corner == 0 || corner == 3 ? box.max.x : box.min.x, corner < 2 ? box.max.y : box.min.y};
    return origin + Direction(degrees) * distance;
}

}  // namespace

void Spotlight::Fields(FieldList& fields) {
    Image::Fields(fields);
    fields.Add("Opening", Opening);
    fields.Add("margin", margin);
    fields.Add("softness", softness);
}

void Spotlight::Draw(DrawList& list) const {
    if (color.a <= 0) return;
    if (!Opening->Obj().IsActiveInHierarchy()) return Image::Draw(list);

    const Bounds box = Opening->WorldRect();
    const float distances[Outlines] = {margin, margin + softness, Rect().Width() + Rect().Height()};
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> triangles;
    for (int outline = 0; outline < Outlines; ++outline)
        for (int point = 0; point < OutlinePoints; ++point) {
            vertices.push_back({OutlinePoint(box, point, distances[outline]), {}, {1, 1, 1, outline == 0 ? 0.f : 1.f}});
            if (outline == 0) continue;
            const int here = outline * OutlinePoints + point;
            const int next = outline * OutlinePoints + (point + 1) % OutlinePoints;
            for (const int index : {here, next, here - OutlinePoints, next, next - OutlinePoints, here - OutlinePoints})
                triangles.push_back(uint16_t(index));
        }
    list.Mesh({}, Affine(), vertices, triangles, GetPaint());
}
