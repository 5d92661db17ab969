// The floor for the game's start-up: the least a program on this desktop stack must do before its first
// picture shows. It opens an SDL2 window with an OpenGL 3.3 core context, opens the font file it is given
// through SDL_ttf, renders one text into a texture, clears, draws that text on a quad and presents once; it
// links SDL2, SDL_ttf and the GL library and nothing else. It prints the time from main to the presented frame,
// the moment of that frame (for the time from exec, which the caller takes), and its peak resident memory, in
// the same terms as `meadowstep --profile`, so that the two can be run side by side.
#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
// Set during static initialisation, before main runs, so the reported times leave out loading the
// program and its libraries. The steady clock keeps a change of the system time out of them.
const Clock::time_point PROCESS_START = Clock::now();

double Since(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

// Peak resident set of this process in MB (VmHWM).
double PeakResidentMb()
{
    // The kernel writes the line as a label, blanks, a number and "kB". With 51200 kB, substr(6)
    // drops the label, stod skips the blanks and stops at the unit, and 51200 / 1024 gives 50.0
    // MB.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    // Reached where the file or its line is missing, so 0.0 means unknown.
    return 0.0;
}

// Milliseconds since the epoch, as `date +%s%N` gives them to the caller before exec.
double EpochMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Call it only once a context is current, and with F matching the named function's real signature,
// since the cast checks nothing.
template <typename F> F Load(const char* name) { return reinterpret_cast<F>(SDL_GL_GetProcAddress(name)); }

// Shrinks the full-screen quad to half the width and a tenth of the height. Texture v runs
// downwards because the surface's first row is the top of the text: corner (-1, 1) lands at (-0.5,
// 0.1) with uv (0, 0).
const char* VERTEX = "#version 330 core\n"
                     "layout(location = 0) in vec2 aPosition;\n"
                     "out vec2 vUv;\n"
                     "void main() { vUv = vec2(aPosition.x * 0.5 + 0.5, 0.5 - aPosition.y * 0.5);\n"
                     "              gl_Position = vec4(aPosition * vec2(0.5, 0.1), 0.0, 1.0); }\n";
const char* FRAGMENT = "#version 330 core\n"
                       "in vec2 vUv;\n"
                       "uniform sampler2D uText;\n"
                       "out vec4 fragColor;\n"
                       "void main() { fragColor = texture(uText, vUv); }\n";

} // namespace

int main(int argc, char** argv)
{
    const Clock::time_point mainStart = Clock::now();
    int width = 1280, height = 720;
    std::string file;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) {
            std::fprintf(stderr, "--size needs WIDTHxHEIGHT\n");
            return 2;
        }
        if (std::strcmp(argv[i], "--font") == 0) file = argv[i + 1];
    }
    if (file.empty()) {
        std::fprintf(stderr, "usage: meadowstep-floor --font FILE.ttf [--size WxH]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor: no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "floor: no OpenGL 3.3 core context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    const double contextReady = Since(PROCESS_START);

    if (TTF_Init() != 0) {
        std::fprintf(stderr, "floor: %s\n", TTF_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), 48);
    if (!font) {
        std::fprintf(stderr, "floor: cannot open a font (%s): %s\n", file.c_str(), TTF_GetError());
        return 1;
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, "Meadowstep", SDL_Color{255, 255, 255, 255});
    SDL_Surface* text = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (!text) {
        std::fprintf(stderr, "floor: cannot render the text: %s\n", TTF_GetError());
        return 1;
    }
    const double textReady = Since(PROCESS_START);

    auto genVertexArrays = Load<void (*)(GLsizei, GLuint*)>("glGenVertexArrays");
    auto bindVertexArray = Load<void (*)(GLuint)>("glBindVertexArray");
    auto genBuffers = Load<void (*)(GLsizei, GLuint*)>("glGenBuffers");
    auto bindBuffer = Load<void (*)(GLenum, GLuint)>("glBindBuffer");
    auto bufferData = Load<void (*)(GLenum, GLsizeiptr, const void*, GLenum)>("glBufferData");
    auto enableAttribute = Load<void (*)(GLuint)>("glEnableVertexAttribArray");
    auto attributePointer = Load<void (*)(GLuint, GLint, GLenum, GLboolean, GLsizei, const void*)>(
        "glVertexAttribPointer");
    auto createShader = Load<GLuint (*)(GLenum)>("glCreateShader");
    auto shaderSource = Load<void (*)(GLuint, GLsizei, const GLchar* const*, const GLint*)>("glShaderSource");
    auto compileShader = Load<void (*)(GLuint)>("glCompileShader");
    auto createProgram = Load<GLuint (*)()>("glCreateProgram");
    auto attachShader = Load<void (*)(GLuint, GLuint)>("glAttachShader");
    auto linkProgram = Load<void (*)(GLuint)>("glLinkProgram");
    auto useProgram = Load<void (*)(GLuint)>("glUseProgram");

    GLuint program = createProgram();
    for (auto [kind, source] : {std::pair{GLenum(GL_VERTEX_SHADER), VERTEX}, {GLenum(GL_FRAGMENT_SHADER), FRAGMENT}}) {
        GLuint shader = createShader(kind);
        shaderSource(shader, 1, &source, nullptr);
        compileShader(shader);
        attachShader(program, shader);
    }
    linkProgram(program);
    GLuint array = 0, buffer = 0, texture = 0;
    genVertexArrays(1, &array);
    bindVertexArray(array);
    genBuffers(1, &buffer);
    bindBuffer(GL_ARRAY_BUFFER, buffer);
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    bufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    enableAttribute(0);
    attributePointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, text->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, text->w, text->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, text->pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    glViewport(0, 0, width, height);
    glClearColor(0.55f, 0.8f, 0.98f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    useProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // Presented as the game presents: once the swap has returned.
    SDL_GL_SwapWindow(window);
    const double presentedAt = EpochMs();
    const double presented = Since(PROCESS_START);
    const double fromMain = Since(mainStart);

    std::printf("floor: context ready after %.1f ms, text ready after %.1f ms\n", contextReady, textReady);
    std::printf("first frame presented after: %.1f ms\n", presented);
    std::printf("first frame presented after main: %.1f ms\n", fromMain);
    std::printf("first frame presented at: %.3f ms since the epoch\n", presentedAt);
    std::printf("peak resident memory: %.1f MB\n", PeakResidentMb());

    SDL_FreeSurface(text);
    SDL_FreeSurface(rendered);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
