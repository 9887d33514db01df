#pragma once

namespace eh {

// A depth texture and its framebuffer for the sun's shadows. Needs a current GL context.
class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    int Size() const { return size_; }
    unsigned Texture() const { return texture_; }
    // Binds the framebuffer, sets the viewport and clears the depth.
    void Begin() const;

private:
    int size_;
    unsigned framebuffer_ = 0, texture_ = 0;
};

}  // namespace eh
