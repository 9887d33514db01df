#pragma once

namespace eh {

// Bullet allocates its broadphase proxies, tree nodes, shapes and collision objects one at a time,
// so every volume that is switched off and on again (the hero's contact trigger does it every
// 0.1 s) would cost a few heap allocations. From the first call on, all of Bullet's memory comes
// from a recycling allocator instead: small blocks go back to a free list of their size and are
// handed out again, never returned to the system; large ones (growing arrays) go straight to the
// heap. A steady game then allocates nothing in the physics world.
//
// Call it before anything of Bullet is allocated (PhysicsWorld does, first thing); later calls do
// nothing.
void UseRecyclingBulletMemory();

}  // namespace eh
