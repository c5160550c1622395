// The fragment programs of the shader sprites. Not for use before `main`.
#pragma once

#include <string>

namespace kovra {

extern const std::string hxshader_sprite_hue_frag;
extern const std::string hxshader_sprite_saturation_frag;
extern const std::string hxshader_sprite_color_frag;
extern const std::string hxshader_sprite_luminosity_frag;
extern const std::string hxshader_sprite_multiply_frag;
extern const std::string hxshader_sprite_screen_frag;
extern const std::string hxshader_sprite_overlay_frag;
extern const std::string hxshader_sprite_color_hsl_frag;
extern const std::string hxshader_sprite_blur_frag;
extern const std::string hxshader_sprite_blurquick_frag;
extern const std::string hxshader_sprite_mosaic_frag;

} // namespace kovra
