#pragma once
// Heap in use and its peak, counted by wrapping the C allocator (linking this library replaces
// malloc and friends), so what libraries allocate is counted too.
namespace brexa::bench {

// Bytes allocated and not yet freed.
long long memoriaEmUso();
// Starts the peak again from what is in use now.
void zeraPicoMemoria();
// The most bytes in use since the last zeraPicoMemoria.
long long picoMemoria();

} // namespace brexa::bench
