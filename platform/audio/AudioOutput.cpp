/*
 * Holds the one installed output as a plain pointer, without owning it.
 */
#include "platform/audio/AudioOutput.h"

namespace plat {
namespace {
AudioOutput* gOutput = nullptr;
}

void AudioOutput::install(AudioOutput* output) { gOutput = output; }
AudioOutput* AudioOutput::installed() { return gOutput; }

}  // namespace plat
