// The floor of the footprint: empty_window WIDTH HEIGHT shows nothing, and links nothing but SDL.
#include <SDL.h>

#include <cstdlib>

#include "footprint/report.hpp"

int main(int count, char** words) {
  if (count != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, SDL_atoi(words[1]), SDL_atoi(words[2]), 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) return EXIT_FAILURE;
  for (int frame = 0; frame < 3; ++frame) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (frame == 0) footprint::report("launchCpu", footprint::cpuSeconds());
  }
  footprint::report("peak", footprint::memory("VmHWM:"));
  SDL_Quit();
}
