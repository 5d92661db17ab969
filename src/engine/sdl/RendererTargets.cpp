/*
 * Makes the offscreen colour and depth pictures that stand in for the window's own buffers. The
 * static layer asks for the depth format first, with framebuffer 0 bound, then passes it on to
 * have the textures and their framebuffer made. The caller owns the three names it gets back.
 */
#include "engine/sdl/RendererTargets.h"

namespace Engine::Sdl {

GLenum WindowDepthFormat()
{
    GLint depthBits = 0, depthType = 0;
    Gl::GetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
        &depthBits);
    Gl::GetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE,
        &depthType);
    GLenum depthFormat = GL_DEPTH_COMPONENT32F;
    // A float depth buffer, or an integer one of any other size (0 bits when there is none), keeps
    // the 32-bit float format; 24 integer bits give GL_DEPTH_COMPONENT24.
    if (depthType != GL_FLOAT) {
        if (depthBits == 16) depthFormat = GL_DEPTH_COMPONENT16;
        if (depthBits == 24) depthFormat = GL_DEPTH_COMPONENT24;
        if (depthBits == 32) depthFormat = GL_DEPTH_COMPONENT32;
    }
#ifdef __EMSCRIPTEN__
    // WebGL 2 has no 32-bit integer depth.
    if (depthFormat == GL_DEPTH_COMPONENT32) depthFormat = GL_DEPTH_COMPONENT32F;
#endif
    return depthFormat;
}

bool MakeColorAndDepth(int width, int height, GLenum depthFormat, GLuint& framebuffer, GLuint& color, GLuint& depth)
{
    // Overwrites the id without deleting what it named, so callers release old textures first.
    auto makeTexture = [&](GLuint& id, GLenum format, GLenum pixelFormat, GLenum type) {
        Gl::GenTextures(1, &id);
        Gl::BindTexture(GL_TEXTURE_2D, id);
        // The null pointer only reserves storage: the contents are undefined until cleared or
        // drawn.
        Gl::TexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, pixelFormat, type, nullptr);
        Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    };
    makeTexture(color, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    GLenum depthPixels = GL_FLOAT;
#ifdef __EMSCRIPTEN__
    // WebGL 2 takes integer depth pictures only with integer pixels.
    if (depthFormat != GL_DEPTH_COMPONENT32F) depthPixels = GL_UNSIGNED_INT;
#endif
    makeTexture(depth, depthFormat, GL_DEPTH_COMPONENT, depthPixels);
    Gl::BindTexture(GL_TEXTURE_2D, 0);
    Gl::GenFramebuffers(1, &framebuffer);
    Gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    Gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    const bool complete = Gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The window's framebuffer is left bound either way, so a caller drawing elsewhere must bind
    // its own target again.
    Gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Gl::DeleteFramebuffers(1, &framebuffer);
        Gl::DeleteTextures(1, &color);
        Gl::DeleteTextures(1, &depth);
        // Zeroed names let a later release skip them.
        framebuffer = color = depth = 0;
    }
    return complete;
}

} // namespace Engine::Sdl
