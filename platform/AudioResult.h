#pragma once

namespace platform {

// The outcome of every audio call.
enum class AudioResult {
    Ok = 0,
    Failed,        // the device or the decoder refused, or the system is not initialised
    InvalidHandle, // the channel is none, or another play has taken it since
};

}
