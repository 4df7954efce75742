// Time of one oscilloscope refresh (engine step + drawing) by screen size, display mode and focus, next to
// the bare copy of the empty screen into the screen picture, the least any refresh must do.
// Also counts the heap allocations made by the refreshes (counter "allocs/refresh"): the target is none.
//
// Targets: at 950 x 760 in DUAL at focus 0 a refresh costs at most three bare copies; every case stays
// under 1/40 of the 41 ms tick (about 1 ms). The BANDE cases put 50 kHz on both channels at 5 ms/div, where
// every column is drawn as the band between the signal's extremes.

#include "engine/Couleurs.h"
#include "engine/Derives.h"
#include "engine/EcranOscillo.h"
#include "engine/EtatBanc.h"
#include "engine/Rafraichissement.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

// Every heap allocation of the process goes through these (glibc lets a program replace malloc).
namespace {
std::atomic<long> g_allocations{0};
}
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* malloc(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t t) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, t);
}
void* realloc(void* p, std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
}

using namespace ulka;

namespace {

struct Taille {
    int w, h;
};
constexpr Taille Tailles[] = {{250, 200}, {300, 240}, {400, 320}, {500, 400}, {950, 760}};

enum Mode { Dual, Add, XY, Lent, BandeDual, BandeAdd };

EtatBanc Banc(int taille, Mode mode, int focus) {
    EtatBanc e;
    FixerDimensionEcran(e, Tailles[taille].w, Tailles[taille].h);
    e.TypeWaveA = WaveSinus;
    e.UmA = 3000000;
    e.FreqA = 1000;
    e.PeriodeA = 0.001;
    e.TypeWaveB = WaveTriangle;
    e.UmB = 2000000;
    e.FreqB = 1000;
    e.PeriodeB = 0.001;
    e.SensAIndex = e.SensBIndex = 4;
    e.BDTIndex = mode == Lent ? 2 : 8;
    e.ChoixCanal = mode == Add || mode == BandeAdd ? CanalAdd : mode == XY ? CanalXY : CanalDual;
    if (mode == Lent) e.FreqA = e.FreqB = 1, e.PeriodeA = e.PeriodeB = 1;
    if (mode == BandeDual || mode == BandeAdd) {
        e.BDTIndex = 6; // 5 ms/div
        e.FreqA = e.FreqB = 50000;
        e.PeriodeA = e.PeriodeB = 1.0 / 50000;
    }
    e.IndexFocus = focus;
    e.OnFlag = true;
    CalculerTousDerives(e);
    CalculerCouleurs(e);
    return e;
}

void BM_Rafraichir(benchmark::State& state) {
    const auto taille = static_cast<int>(state.range(0));
    const auto mode = static_cast<Mode>(state.range(1));
    const auto focus = static_cast<int>(state.range(2));
    EtatBanc e = Banc(taille, mode, focus);
    EcranOscillo ecran;
    ecran.CreerBitmaps();
    ecran.DessinerGraticule(e);
    double t = 36000.0;
    CalculerEtDessiner(e, ecran, t); // first refresh builds the pens
    const long avant = g_allocations.load();
    long n = 0;
    for (auto _ : state) {
        t += 0.041;
        CalculerEtDessiner(e, ecran, t);
        benchmark::DoNotOptimize(ecran.BitmapEcran().constBits());
        ++n;
    }
    state.counters["allocs/refresh"] = n ? double(g_allocations.load() - avant) / double(n) : 0.0;
    static const char* noms[] = {"DUAL", "ADD", "XY", "LENT", "BANDE DUAL", "BANDE ADD"};
    state.SetLabel(std::to_string(Tailles[taille].w) + "x" + std::to_string(Tailles[taille].h) + " " +
                   noms[mode] + " focus " + std::to_string(focus));
}

void BM_CopieNue(benchmark::State& state) {
    const Taille t = Tailles[state.range(0)];
    QImage graticule(t.w, t.h, QImage::Format_RGB32), ecran(t.w, t.h, QImage::Format_RGB32);
    graticule.fill(0);
    for (auto _ : state) {
        std::memcpy(ecran.bits(), graticule.constBits(), static_cast<std::size_t>(graticule.sizeInBytes()));
        benchmark::DoNotOptimize(ecran.constBits());
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(t.w) + "x" + std::to_string(t.h));
}

void Cas(benchmark::internal::Benchmark* b) {
    for (int taille = 0; taille < 5; ++taille)
        for (int mode : {Dual, Add, XY, Lent, BandeDual, BandeAdd})
            for (int focus : {0, 4, -4})
                b->Args({taille, mode, focus});
}

} // namespace

BENCHMARK(BM_CopieNue)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rafraichir)->Apply(Cas)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
