/* Records what a sound server plays: the monitor of its sink, in the
 * sink's own sample format (so nothing is converted or resampled), as raw
 * samples into a file, until SIGTERM or SIGINT.
 *
 *   recorder SOURCE FILE
 *
 * Prints "ready RATE CHANNELS" once the stream runs, and at the end
 * "origin SECONDS SPREAD_MS": the CLOCK_MONOTONIC time at which
 * the file's first sample was played, and how far the estimates of it
 * spread. Each estimate is the monotonic time of a read less the stream's
 * time then, which the server's timing reports place at the playing
 * position: the recording's latency and the sink's are taken off, so the
 * time of a sample is ORIGIN + INDEX / RATE. */

#include <pulse/pulseaudio.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define MAX_ESTIMATES 100000

static pa_mainloop* loop;
static pa_stream* stream;
static const char* source;
static FILE* out;
static double estimates[MAX_ESTIMATES];
static size_t estimated;

static double monotonic(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static void fail(const char* what)
{
    fprintf(stderr, "recorder: %s\n", what);
    exit(1);
}

/* Until the server's first report the stream's time is a guess. */
static void estimate(void)
{
    pa_usec_t played;
    const pa_timing_info* timing = pa_stream_get_timing_info(stream);
    const double now = monotonic();
    if (timing && timing->write_index > 0 && pa_stream_get_time(stream, &played) == 0 && estimated < MAX_ESTIMATES)
        estimates[estimated++] = now - (double)played / 1e6;
}

static void on_read(pa_stream* s, size_t length, void* unused)
{
    (void)length;
    (void)unused;
    const void* data;
    size_t n;
    while (pa_stream_readable_size(s) > 0) {
        if (pa_stream_peek(s, &data, &n) < 0)
            fail("could not read the stream");
        if (n == 0)
            break;
        if (data)
            fwrite(data, 1, n, out);
        else {
            /* A hole: silence, so that positions in the file stay times. */
            static const char zeros[4096];
            for (size_t left = n; left > 0;) {
                const size_t k = left < sizeof zeros ? left : sizeof zeros;
                fwrite(zeros, 1, k, out);
                left -= k;
            }
        }
        pa_stream_drop(s);
    }
    estimate();
}

static void on_stream_state(pa_stream* s, void* unused)
{
    (void)unused;
    switch (pa_stream_get_state(s)) {
    case PA_STREAM_READY: {
        const pa_sample_spec* format = pa_stream_get_sample_spec(s);
        printf("ready %u %u\n", format->rate, format->channels);
        fflush(stdout);
        break;
    }
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        fail("the stream ended");
        break;
    default:
        break;
    }
}

static void on_source(pa_context* c, const pa_source_info* info, int eol, void* unused)
{
    (void)unused;
    if (eol < 0)
        fail("no such source");
    if (!info)
        return;
    stream = pa_stream_new(c, "recorder", &info->sample_spec, &info->channel_map);
    if (!stream)
        fail("could not make a stream");
    pa_stream_set_state_callback(stream, on_stream_state, NULL);
    pa_stream_set_read_callback(stream, on_read, NULL);
    const pa_buffer_attr attr = {
        .maxlength = (uint32_t)-1,
        .tlength = (uint32_t)-1,
        .prebuf = (uint32_t)-1,
        .minreq = (uint32_t)-1,
        .fragsize = (uint32_t)pa_usec_to_bytes(10000, &info->sample_spec),
    };
    if (pa_stream_connect_record(stream, source, &attr,
                                 PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                     PA_STREAM_AUTO_TIMING_UPDATE) < 0)
        fail("could not record");
}

static void on_context_state(pa_context* c, void* unused)
{
    (void)unused;
    switch (pa_context_get_state(c)) {
    case PA_CONTEXT_READY:
        pa_operation_unref(pa_context_get_source_info_by_name(c, source, on_source, NULL));
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        fail("lost the sound server");
        break;
    default:
        break;
    }
}

static void on_signal(pa_mainloop_api* api, pa_signal_event* e, int sig, void* unused)
{
    (void)api;
    (void)e;
    (void)sig;
    (void)unused;
    pa_mainloop_quit(loop, 0);
}

static int ascending(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv)
{
    if (argc != 3)
        fail("usage: recorder SOURCE FILE");
    source = argv[1];
    if (!(out = fopen(argv[2], "wb")))
        fail("could not write the file");
    loop = pa_mainloop_new();
    pa_mainloop_api* api = pa_mainloop_get_api(loop);
    pa_signal_init(api);
    pa_signal_new(SIGTERM, on_signal, NULL);
    pa_signal_new(SIGINT, on_signal, NULL);
    pa_context* context = pa_context_new(api, "recorder");
    pa_context_set_state_callback(context, on_context_state, NULL);
    if (pa_context_connect(context, NULL, PA_CONTEXT_NOAUTOSPAWN, NULL) < 0)
        fail("could not connect to the sound server");
    pa_mainloop_run(loop, NULL);

    if (stream)
        on_read(stream, 0, NULL);
    fclose(out);
    if (estimated == 0)
        fail("no timing from the server");
    qsort(estimates, estimated, sizeof estimates[0], ascending);
    /* The middle of the estimates, and how far their middle half spreads. */
    const double median = estimates[estimated / 2];
    const double spread = estimates[estimated * 3 / 4] - estimates[estimated / 4];
    printf("origin %.6f %.3f\n", median, spread * 1000);
    return 0;
}
