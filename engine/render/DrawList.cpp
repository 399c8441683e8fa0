/*
 * Collects a frame's shapes as transformed, coloured vertices and indices, grouped into batches.
 * Quads, lines and free triangles all pass through addIndices, which opens or extends a batch. It
 * numbers from the current end of the vertex list, so it has to run before the shape's own
 * vertices are added. Transform and blend mode are worked into the vertices and therefore do not
 * split a batch.
 */
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2; corners must be listed in order
// around the quad.
constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

std::uint8_t toByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every channel.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

// With premultiplied colours, light that covers nothing is added, so one blend function serves both modes.
std::array<std::uint8_t, 4> premultiplied(Rgba color, Blend blend) {
    // White at alpha 0.5 gives (128, 128, 128, 128) normally and (128, 128, 128, 0) when additive.
    return {toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a),
            toByte(blend == Blend::Additive ? 0 : color.a)};
}

}  // namespace

void DrawList::reset(Size view) {
    view_ = view;
    clip_.reset();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::addQuad(Texture* texture, const Transform& transform, const Rect& quad, const Rect& uv,
                       Rgba color, Blend blend) {
    const Rect box = transform.bounds(quad);
    // A clip replaces the view in this test rather than being cut to it.
    if (color.a <= 0 || box.isEmpty() || !box.intersects(clip_.value_or(Rect::at({}, view_)))) return;

    addIndices(texture, kQuadIndices);
    const auto bytes = premultiplied(color, blend);
    // Points count upwards and texture rows downwards, so the lower corners take the larger v.
    vertices_.push_back({transform.apply({quad.x, quad.y}), {uv.x, uv.maxY()}, bytes});
    vertices_.push_back({transform.apply({quad.maxX(), quad.y}), {uv.maxX(), uv.maxY()}, bytes});
    vertices_.push_back({transform.apply({quad.maxX(), quad.maxY()}), {uv.maxX(), uv.y}, bytes});
    vertices_.push_back({transform.apply({quad.x, quad.maxY()}), {uv.x, uv.y}, bytes});
}

void DrawList::addTriangles(Texture* texture, const Transform& transform, std::span<const Vec2> points,
                            std::span<const Vec2> uvs, std::span<const std::uint16_t> indices, Rgba color) {
    if (color.a <= 0) return;
    addIndices(texture, indices);
    const auto bytes = premultiplied(color, Blend::Normal);
    for (std::size_t i = 0; i < points.size(); ++i) {
        vertices_.push_back({transform.apply(points[i]), uvs.empty() ? Vec2{} : uvs[i], bytes});
    }
}

void DrawList::addLine(const Transform& transform, Vec2 from, Vec2 to, float width, Rgba color) {
    const Vec2 along = to - from;
    // A line without length has no direction, and the next step would divide by zero.
    if (along == Vec2{}) return;
    // Half the width, at a right angle to the line. From (0, 0) to (10, 0) with width 4, side is
    // (0, 2) and the corners run from (0, -2) to (0, 2).
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / along.length());
    const std::array corners{from - side, to - side, to + side, from + side};
    addTriangles(nullptr, transform, corners, {}, kQuadIndices, color);
}

void DrawList::addIndices(Texture* texture, std::span<const std::uint16_t> indices) {
    // Only the last batch can grow, or the drawing order would change: textures A, B, A make three
    // batches.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_) {
        batches_.push_back({texture, clip_, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    batches_.back().indexCount += indices.size();
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    // With four vertices already stored, a quad's indices become 4, 5, 6, 4, 6, 7.
    for (const std::uint16_t index : indices) indices_.push_back(first + index);
}

}  // namespace engine
