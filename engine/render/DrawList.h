#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Texture;

enum class Blend { Normal, Additive };

/// One frame's triangles in design points, in drawing order. Neighbours that share a texture and a clip
/// rectangle make one batch, which is one draw call. The list keeps its memory from frame to frame; it does
/// not hold its textures, so it is good until the end of the step.
///
/// Texture coordinates run from (0, 0) at a picture's top left corner to (1, 1). A null texture is plain
/// white.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  ///< premultiplied
    };

    struct Batch {
        Texture* texture;
        std::optional<Rect> clip;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    /// Empties the list for a frame that shows the points from (0, 0) to `view`.
    void reset(Size view);
    /// Applies to what is added from now on.
    void setClip(const std::optional<Rect>& clip) { clip_ = clip; }

    /// `uv` is given by its top left corner; a negative extent mirrors. A quad out of view is left out.
    void addQuad(Texture* texture, const Transform& transform, const Rect& quad, const Rect& uv, Rgba color,
                 Blend blend = Blend::Normal);
    /// `uvs` is as long as `points`, or empty without a texture.
    void addTriangles(Texture* texture, const Transform& transform, std::span<const Vec2> points,
                      std::span<const Vec2> uvs, std::span<const std::uint16_t> indices, Rgba color);
    void addLine(const Transform& transform, Vec2 from, Vec2 to, float width, Rgba color);

    Size view() const { return view_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    void addIndices(Texture* texture, std::span<const std::uint16_t> indices);

    Size view_;
    std::optional<Rect> clip_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
