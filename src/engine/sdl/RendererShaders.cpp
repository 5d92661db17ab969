#include "engine/sdl/RendererShaders.h"

namespace Engine::Sdl::Shaders {

// The mesh shaders come in four variants, lit or not and textured or not, chosen per material: a software
// renderer runs every instruction of a shader for every pixel, so an unlit picture (the sky behind the board
// fills most of the screen) must not pay for lighting, nor an untextured creature for a texture look-up.
const char* const MESH_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main()
{
#if LIT
    vNormal = uNormalMatrix * aNormal;
#else
    vNormal = aNormal;
#endif
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

const char* const MESH_FRAGMENT = R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main()
{
    vec4 c = uColor * vColor;
#if TEXTURED
    c *= texture(uTexture, vUv);
#endif
#if LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    c.rgb *= uAmbient + uLightColor * diffuse;
#endif
    fragColor = c;
}
)";

const char* const OVERLAY_VERTEX = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uProjection;
out vec2 vUv;
void main()
{
    vUv = aUv;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The interface's programs come in two, textured or not: a software renderer runs a texture look-up under a
// switch that is off all the same, and a full-window veil or panel must not pay for one.
const char* const OVERLAY_FRAGMENT = R"(
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main()
{
    vec4 c = uColor;
#if TEXTURED
    c *= texture(uTexture, vUv);
#endif
    fragColor = c;
}
)";

// Puts the static layer into the frame: its colour, and its depth so that what is drawn after it is hidden
// where the layer is nearer. One triangle covers the whole viewport; plain nearest sampling of the layer's own
// size hits the software renderer's quick path, where texelFetch does not.
const char* const LAYER_VERTEX = R"(#version 330 core
out vec2 vUv;
void main()
{
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    vUv = corner * 0.5;
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

const char* const LAYER_FRAGMENT = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uLayerColor;
uniform sampler2D uLayerDepth;
out vec4 fragColor;
void main()
{
    fragColor = texture(uLayerColor, vUv);
    gl_FragDepth = texture(uLayerDepth, vUv).r;
}
)";

// Copies the kept frame into the window: colour only.
const char* const FRAME_FRAGMENT = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFrame;
out vec4 fragColor;
void main()
{
    fragColor = texture(uFrame, vUv);
}
)";

} // namespace Engine::Sdl::Shaders
