/*
 * Turns a draw list into OpenGL ES calls. A frame first uploads the textures it meets for the
 * first time, then clears, sends its vertices and indices in one go and issues an indexed draw for
 * each batch with that batch's texture and clip. Creation leaves the program, the vertex array and
 * both buffers bound, and drawing relies on those bindings without setting them again. Drawing to
 * an image runs the same path into a temporary framebuffer and reads the pixels back.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <future>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Positions come in points from the bottom left corner. The uniform holds 2 / view size, so in a
// view 640 wide x = 0 gives -1, x = 320 gives 0 and x = 640 gives 1.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 pointsToClipSpace;
out vec2 texel;
out vec4 tint;
void main() {
    gl_Position = vec4(position * pointsToClipSpace - 1.0, 0.0, 1.0);
    texel = uv;
    tint = color;
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 pixel;
void main() {
    pixel = texture(picture, texel) * tint;
})";

// Textures may outlive the context, which takes its objects with it.
bool contextAlive = false;

// The two flags mirror the wrap mode last set in GL for this texture, so that bind() changes it
// only on a difference. They start as false because createTexture() clamps both ways; the two must
// stay in agreement.
struct GlTexture : Texture::Upload {
    ~GlTexture() override {
        // The id is 0 for a picture that failed to decode, and GL ignores a delete of 0.
        if (contextAlive) glDeleteTextures(1, &id);
    }

    bool repeatsAcross = false;
    bool repeatsUpwards = false;
};

// Compile errors are not read here: a shader that failed to compile makes the link fail, which
// create() checks.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion while it is attached, so it goes together with the
    // program.
    glDeleteShader(shader);
}

// Acts on whichever texture is bound at the moment, so bind the intended one first.
void setWrap(bool repeatsAcross, bool repeatsUpwards) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeatsAcross ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeatsUpwards ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// Leaves the new texture bound. With null pixels the storage is allocated but its contents are
// undefined, which suits a render target.
GLuint createTexture(PixelSize size, const void* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter expects mipmaps. With the single level uploaded here the
    // texture would be incomplete and would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    setWrap(false, false);
    return id;
}

void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Anything but floats is normalised, so a colour byte of 255 reaches the shader as 1.0. The
    // call also records the buffer now bound to GL_ARRAY_BUFFER as the attribute's source.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

// Replaces the whole store of the buffer bound to the target, so the size may differ from frame to
// frame.
template <class T>
void fillBuffer(GLenum target, const std::vector<T>& data) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

void clipTo(const std::optional<Rect>& clip, Size view, const Viewport& viewport) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // The added 0.5 makes the truncating casts below round to the nearest pixel. With a view 640
    // wide and a viewport 320 wide at x = 10, a clip from 0 to 101 gives edges 10.5 and 61, hence
    // left 10 and width 51.
    const Transform toPixels{
        viewport.width / view.width, 0, 0, viewport.height / view.height, viewport.x + 0.5, viewport.y + 0.5};
    const Rect box = toPixels.bounds(clip->intersection(Rect::at({}, view)));
    const auto left = static_cast<GLint>(box.x);
    const auto bottom = static_cast<GLint>(box.y);
    glEnable(GL_SCISSOR_TEST);
    // Width and height are differences of rounded edges, not rounded sizes, so clips that share an
    // edge in points share it in pixels too.
    glScissor(left, bottom, static_cast<GLint>(box.maxX()) - left, static_cast<GLint>(box.maxY()) - bottom);
}

// Swaps rows from both ends towards the middle, four bytes to a pixel. With an odd number of rows
// the middle one stays in place.
void flipRows(Image& image) {
    const std::ptrdiff_t stride = 4 * image.size.width;
    auto top = image.pixels.begin();
    for (auto bottom = image.pixels.end() - stride; top < bottom; top += stride, bottom -= stride) {
        std::swap_ranges(top, top + stride, bottom);
    }
}

}  // namespace

Viewport Viewport::letterboxed(Size content, PixelSize surface) {
    // The smaller ratio makes both sides fit. Content of 640 x 1136 on a surface of 1080 x 1920
    // gets min(1.6875, 1.690), so the result is 1080 x 1917 at y = 1: the integer halving leaves
    // the odd pixel at the top.
    const float scale = std::min(surface.width / content.width, surface.height / content.height);
    const auto width = static_cast<int>(std::lround(content.width * scale));
    const auto height = static_cast<int>(std::lround(content.height * scale));
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

std::unique_ptr<Renderer> Renderer::create() {
    std::unique_ptr<Renderer> renderer(new Renderer);
    const GLuint program = renderer->program_ = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // The half-built renderer is destroyed on this return. Its destructor deletes the program, and
    // the ids that are still 0 are ignored by GL.
    if (!linked) return nullptr;
    glUseProgram(program);
    renderer->pointsToClipSpace_ = glGetUniformLocation(program, "pointsToClipSpace");

    glGenVertexArrays(1, &renderer->vertexArray_);
    // Must come before the index buffer is bound and the attributes are described, since the
    // vertex array is what records both.
    glBindVertexArray(renderer->vertexArray_);
    glGenBuffers(2, renderer->buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, renderer->buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, renderer->buffers_[1]);
    describeAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));

    // Batches without a texture sample this pixel, and multiplying by 1 leaves their tint
    // unchanged. That way one shader serves both kinds.
    constexpr std::uint32_t kWhitePixel = 0xffffffff;
    renderer->white_ = createTexture({1, 1}, &kWhitePixel);
    glEnable(GL_BLEND);
    // The source colour is added as it stands, so it has to be multiplied by its alpha beforehand:
    // white at half opacity is 0.5 in all four channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    contextAlive = true;
    return renderer;
}

Renderer::~Renderer() {
    // Textures destroyed after this point no longer call GL. The renderer's own objects are
    // deleted directly below, which still needs the context.
    contextAlive = false;
    glDeleteTextures(1, &white_);
    glDeleteBuffers(2, buffers_.data());
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

void Renderer::draw(const DrawList& list, const Viewport& viewport, Rgba background) {
    // Must precede the batch loop, because bind() dereferences the upload of each texture without
    // checking for null.
    uploadNewTextures(list);

    // The scissor also limits glClear, and the last batch of the previous frame may have left it
    // on. The viewport does not limit it, so the bars around a letterboxed picture are cleared as
    // well.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glUniform2f(pointsToClipSpace_, 2 / list.view().width, 2 / list.view().height);
    fillBuffer(GL_ARRAY_BUFFER, list.vertices());
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.indices());

    for (const DrawList::Batch& batch : list.batches()) {
        // A batch whose picture could not be decoded is left out; the rest of the frame is still
        // drawn.
        if (!bind(batch.texture)) continue;
        clipTo(batch.clip, list.view(), viewport);
        // The last argument is a byte offset into the bound index buffer: a first index of 6
        // becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
}

Image Renderer::drawToImage(const DrawList& list, PixelSize size, Rgba background) {
    const GLuint target = createTexture(size, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    // The viewport covers the whole target, so a list whose view has another shape is stretched,
    // not letterboxed.
    draw(list, {0, 0, size.width, size.height}, background);

    Image image{size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
    // Waits for the drawing to complete. Rows of four-byte pixels already meet GL's default pack
    // alignment of 4, so they arrive without padding.
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL returns the bottom row first.
    flipRows(image);

    // draw() writes to whatever framebuffer is bound and never binds one, so the default has to be
    // put back for the next frame.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target);
    return image;
}

void Renderer::finish() {
    glFinish();
}

// A new scene brings dozens of pictures at once, so they are decoded side by side.
void Renderer::uploadNewTextures(const DrawList& list) {
    std::vector<std::pair<Texture*, std::future<std::optional<Image>>>> decoding;
    for (const DrawList::Batch& batch : list.batches()) {
        Texture* texture = batch.texture;
        if (!texture || texture->upload) continue;
        // Set before decoding so that it marks the texture as taken: further batches with the same
        // texture skip it, and takePixels() is called once. If decoding fails the mark stays with
        // id 0, and the picture is not tried again.
        texture->upload = std::make_unique<GlTexture>();
        const Size size = texture->getPixelSize();
        // Small pictures are not worth the cost of a thread. At exactly 128 x 128 the test is
        // false, so the job is deferred and runs inside get() below.
        const bool worthAThread = size.width * size.height > 128 * 128;
        decoding.emplace_back(texture, std::async(worthAThread ? std::launch::async : std::launch::deferred,
                                                  &Texture::takePixels, texture));
    }
    // From the front backwards: the backgrounds take longest, and have the time.
    for (auto job = decoding.rbegin(); job != decoding.rend(); ++job) {
        auto& [texture, pixels] = *job;
        // Blocks until this picture is decoded. Only the decoding leaves this thread; the GL calls
        // stay here, where the context is current.
        if (const auto image = pixels.get()) {
            texture->upload->id = createTexture(image->size, image->pixels.data());
        } else {
            logLine("Not a picture: %s", texture->getName().c_str());
        }
    }
}

bool Renderer::bind(Texture* texture) const {
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return true;
    }
    // The cast holds because uploadNewTextures() fills this pointer with a GlTexture.
    auto& upload = static_cast<GlTexture&>(*texture->upload);
    if (upload.id == 0) return false;
    glBindTexture(GL_TEXTURE_2D, upload.id);
    // Wrap mode belongs to the GL texture object and survives rebinding, so it is set again only
    // when the texture's wish has changed since.
    if (upload.repeatsAcross != texture->repeatsAcross() ||
        upload.repeatsUpwards != texture->repeatsUpwards()) {
        upload.repeatsAcross = texture->repeatsAcross();
        upload.repeatsUpwards = texture->repeatsUpwards();
        setWrap(upload.repeatsAcross, upload.repeatsUpwards);
    }
    return true;
}

}  // namespace engine
