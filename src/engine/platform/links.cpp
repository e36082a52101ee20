#include "engine/platform/links.h"

#include <SDL.h>

namespace engine {

Result<> OpenLink(const std::string& url) {
  if (!url.starts_with("https://") || !SDL_WasInit(SDL_INIT_VIDEO)) return Error{"Nothing here opens " + url};
  if (SDL_OpenURL(url.c_str()) != 0) return Error{SDL_GetError()};
  return {};
}

}  // namespace engine
