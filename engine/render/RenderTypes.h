#pragma once
// Small types of the render-pipeline stand-in: shader property ids, texture descriptions, the
// targets commands read and write, and the stages passes run at.
#include <cstdint>
#include <string_view>

namespace engine {

// Shader property ids. An id is a hash of the name (FNV-1a), so it is the same in every run and
// a class may keep one in a constant.
struct Shader {
    static constexpr int PropertyToID(std::string_view name) {
        uint32_t h = 2166136261u;
        for (char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return static_cast<int>(h & 0x7fffffffu);
    }
};

enum class RenderTextureFormat { Default, DefaultHDR, ARGB32 };
enum class FilterMode { Point, Bilinear, Trilinear };

struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    int depthBufferBits = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::Default;
    bool operator==(const RenderTextureDescriptor&) const = default;
};

// What a command reads or writes: the camera's colour target or a temporary texture by id.
struct RenderTargetIdentifier {
    enum class Kind { None, CameraTarget, Temporary };
    Kind kind = Kind::None;
    int id = 0;  // of a temporary texture

    static constexpr RenderTargetIdentifier CameraTarget() { return {Kind::CameraTarget, 0}; }
    static constexpr RenderTargetIdentifier Temporary(int id) { return {Kind::Temporary, id}; }
    bool operator==(const RenderTargetIdentifier&) const = default;
};

// Stages of a camera's rendering; passes run in the order of their stage, then of enqueueing.
enum class RenderPassEvent {
    BeforeRendering = 0,
    BeforeRenderingOpaques = 250,
    AfterRenderingOpaques = 300,
    BeforeRenderingTransparents = 450,
    AfterRenderingTransparents = 500,
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
};

}  // namespace engine
