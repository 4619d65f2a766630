#pragma once

namespace engine {

// Whether a ray query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

}  // namespace engine
