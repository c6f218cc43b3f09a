/* The least a batch of sheet files can cost: one thread, no drawing, no toolkit. Writes COUNT
 * palette PNGs of 101 x 96 pixels into FOLDER, each a grid with day marks that move from file to
 * file, compressed at zlib level 1 on one kept stream, written to a temporary file and renamed
 * onto YYYY-MM.png from January 2000 on. calsheet-render's batch runs are measured against it.
 *   png_files_floor FOLDER COUNT */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <zlib.h>

enum { Width = 101, Height = 96, Row = Width + 1 /* the filter byte */ };

static unsigned char raw[Row * Height];
static unsigned char file[8 + 25 + 12 + 15 + 12 + Row * Height + 1024 + 12];

static unsigned char* put32(unsigned char* p, unsigned long v) {
  p[0] = (unsigned char)(v >> 24);
  p[1] = (unsigned char)(v >> 16);
  p[2] = (unsigned char)(v >> 8);
  p[3] = (unsigned char)v;
  return p + 4;
}

/* The length, type and data of a chunk are already at p; appends the CRC. */
static unsigned char* close_chunk(unsigned char* p, size_t length) {
  return put32(p + 8 + length, crc32(0, p + 4, (uInt)(length + 4)));
}

/* Palette indexes: 0 white, 1 black grid, 2 red Sundays, 3 blue Saturdays, 4 black days. */
static void make_picture(int n) {
  const int first = n % 7, days = 28 + n % 4;
  memset(raw, 0, sizeof raw);
  for (int y = 0; y < Height; ++y) {
    unsigned char* line = raw + y * Row + 1;
    if (y >= 1 && y <= 79 && (y - 1) % 13 == 0) {
      memset(line + 1, 1, 99);
    } else if (y >= 1 && y <= 79) {
      for (int x = 1; x <= 99; x += 14) line[x] = 1;
    }
  }
  for (int d = 0; d < days; ++d) {
    const int cell = first + d, column = cell % 7, row = cell / 7 % 6;
    const unsigned char colour = column == 0 ? 2 : column == 6 ? 3 : 4;
    /* Two 5 x 7 digit-like marks whose ink depends on the day. */
    for (int place = 0; place < 2; ++place) {
      const int digit = place == 0 ? (d + 1) / 10 : (d + 1) % 10;
      if (place == 0 && digit == 0) continue;
      for (int y = 0; y < 7; ++y) {
        unsigned char* line = raw + (4 + row * 13 + y) * Row + 1 + 2 + column * 14 + place * 6;
        for (int x = 0; x < 5; ++x) {
          if ((digit * 7 + y * 3 + x) % 4 != 0) line[x] = colour;
        }
      }
    }
  }
}

static int write_all(int fd, const unsigned char* p, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    p += n;
    size -= (size_t)n;
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: png_files_floor FOLDER COUNT\n");
    return 2;
  }
  const char* folder = argv[1];
  const int count = atoi(argv[2]);
  static const unsigned char palette[5][3] = {
      {255, 255, 255}, {0, 0, 0}, {255, 0, 0}, {0, 0, 255}, {0, 0, 0}};
  z_stream z;
  memset(&z, 0, sizeof z);
  if (deflateInit(&z, 1) != Z_OK) return 1;
  const long pid = (long)getpid();
  char target[4096], temporary[4096];

  for (int n = 0; n < count; ++n) {
    make_picture(n);
    unsigned char* p = file;
    memcpy(p, "\x89PNG\r\n\x1a\n", 8);
    p += 8;
    put32(p, 13);
    memcpy(p + 4, "IHDR", 4);
    put32(p + 8, Width);
    put32(p + 12, Height);
    memcpy(p + 16, "\x08\x03\x00\x00\x00", 5);
    p = close_chunk(p, 13);
    put32(p, sizeof palette);
    memcpy(p + 4, "PLTE", 4);
    memcpy(p + 8, palette, sizeof palette);
    p = close_chunk(p, sizeof palette);

    deflateReset(&z);
    z.next_in = raw;
    z.avail_in = sizeof raw;
    z.next_out = p + 8;
    z.avail_out = (uInt)(file + sizeof file - 12 - (p + 8));
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) return 1;
    const size_t length = z.total_out;
    put32(p, (unsigned long)length);
    memcpy(p + 4, "IDAT", 4);
    p = close_chunk(p, length);
    put32(p, 0);
    memcpy(p + 4, "IEND", 4);
    p = close_chunk(p, 0);

    const int year = 2000 + n / 12, month = n % 12 + 1;
    snprintf(target, sizeof target, "%s/%04d-%02d.png", folder, year, month);
    snprintf(temporary, sizeof temporary, "%s/.%04d-%02d.png.%ld-%d-0.tmp", folder, year, month,
             pid, n);
    const int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 || write_all(fd, file, (size_t)(p - file)) != 0 || close(fd) != 0 ||
        rename(temporary, target) != 0) {
      perror(target);
      return 1;
    }
  }
  deflateEnd(&z);
  return 0;
}
