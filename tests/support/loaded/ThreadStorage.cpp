// A library that the leak check's test loads at run time, as the graphics driver loads its shader compiler: each
// thread's copy of its storage is allocated on the thread's first use of it.

thread_local char storage[24];

extern "C" char* ThreadStorage() { return storage; }
