/*
 * The convolution: one operand listed term by term in the order each sum
 * takes them (a from its lowest order up, or b from its highest down), the
 * other indexed by order; each order of the product summed on its own, in
 * blocks of orders that the threads share.
 */
#include "engine/dense_product.h"

#include <algorithm>
#include <vector>

#include "engine/work_threads.h"

namespace {

constexpr long kWorkPerPair = 4;          // the convolution's steps allowed per term pair
constexpr long kThreadedWork = 1L << 18;  // below this, one thread
constexpr int kBlockOrders = 16;

long TermCount(const Polynomial& p) {
  long count = 0;
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    ++count;
  }
  return count;
}

long Span(const Polynomial& p) {
  return p.last->order - p.first->order + 1;
}

// The listed operand: keys ascending in the order the sums take its terms.
struct Listed {
  std::vector<int> key;
  std::vector<Complex> coef;
};

struct Indexed {
  int low = 0;
  int high = 0;
  std::vector<Complex> coef;  // by order - low
  std::vector<unsigned char> present;
  bool full = true;  // a term at every order of the span
};

struct Convolution {
  Listed listed;
  Indexed indexed;
  bool swapped = false;  // listed is b, from its highest order down; key = -order
  int low = 0;           // the product's span, with order 0
  int high = 0;
  int firstOrder = 0;  // the order of the product list's first term
  std::vector<Complex> value;
  std::vector<unsigned char> present;
};

void List(const Polynomial& p, bool descending, Listed& listed) {
  for (const Term* t = descending ? p.last : p.first; t != nullptr;
       t = descending ? t->prev : t->next) {
    listed.key.push_back(descending ? -t->order : t->order);
    listed.coef.push_back(t->coef);
  }
}

void Index(const Polynomial& p, Indexed& indexed) {
  indexed.low = p.first->order;
  indexed.high = p.last->order;
  indexed.coef.assign(Span(p), {0.0L, 0.0L});
  indexed.present.assign(Span(p), 0);
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    indexed.coef[t->order - indexed.low] = t->coef;
    indexed.present[t->order - indexed.low] = 1;
  }
  indexed.full =
      std::find(indexed.present.begin(), indexed.present.end(), 0) == indexed.present.end();
}

// The listed terms whose partners give order k: [begin, end). From one
// order to the next the window moves by at most a term or two at each end,
// so it is moved from the last one rather than sought afresh.
struct Window {
  long begin = -1;
  long end = -1;
};

template <bool kSwapped>
void MoveWindow(const Convolution& v, int k, Window& w) {
  const std::vector<int>& key = v.listed.key;
  int keyLow = kSwapped ? v.indexed.low - k : k - v.indexed.high;
  int keyHigh = kSwapped ? v.indexed.high - k : k - v.indexed.low;
  long size = static_cast<long>(key.size());
  if (w.begin < 0) {
    w.begin = std::lower_bound(key.begin(), key.end(), keyLow) - key.begin();
    w.end = std::upper_bound(key.begin(), key.end(), keyHigh) - key.begin();
    return;
  }
  while (w.begin < size && key[w.begin] < keyLow) {
    ++w.begin;
  }
  while (w.begin > 0 && key[w.begin - 1] >= keyLow) {
    --w.begin;
  }
  while (w.end < size && key[w.end] <= keyHigh) {
    ++w.end;
  }
  while (w.end > 0 && key[w.end - 1] > keyHigh) {
    --w.end;
  }
}

// Order k of the product, as the term walk leaves it before pruning; answers
// the products formed.
template <bool kSwapped, bool kFull>
long SumOrder(Convolution& v, int k, Window& w) {
  const Listed& x = v.listed;
  const Indexed& y = v.indexed;
  MoveWindow<kSwapped>(v, k, w);
  bool present = k == 0;  // the placeholder
  bool cleaned = k != v.firstOrder;
  Complex sum = {0.0L, 0.0L};
  for (long i = w.begin; i < w.end; ++i) {
    int slot = (kSwapped ? k + x.key[i] : k - x.key[i]) - y.low;
    if (!kFull && y.present[slot] == 0) {
      continue;
    }
    Complex c =
        kSwapped ? ComplexMul(y.coef[slot], x.coef[i]) : ComplexMul(x.coef[i], y.coef[slot]);
    if (!present) {
      sum = c;
      present = true;
      CleanComplex(sum);
    } else {
      sum = ComplexAdd(sum, c);
      if (cleaned) {
        CleanComplex(sum);
      }
    }
  }
  v.value[k - v.low] = sum;
  v.present[k - v.low] = present ? 1 : 0;
  return w.end - w.begin;
}

template <bool kSwapped, bool kFull>
long SumBlock(Convolution& v, int block) {
  int from = v.low + block * kBlockOrders;
  int to = std::min(v.high, from + kBlockOrders - 1);
  long work = 0;
  Window w;
  for (int k = from; k <= to; ++k) {
    work += SumOrder<kSwapped, kFull>(v, k, w) + 1;
  }
  return work;
}

long SumBlockOf(Convolution& v, int block) {
  if (v.swapped) {
    return v.indexed.full ? SumBlock<true, true>(v, block) : SumBlock<true, false>(v, block);
  }
  return v.indexed.full ? SumBlock<false, true>(v, block) : SumBlock<false, false>(v, block);
}

// The pruned list of the sums, in ascending order; the zero polynomial when
// nothing is left.
void Collect(const Convolution& v, Polynomial& product) {
  for (int k = v.low; k <= v.high; ++k) {
    const Complex& c = v.value[k - v.low];
    if (v.present[k - v.low] != 0 && !(ComplexAbs(c) < ZeroTolerance)) {
      PolyAppendTerm(product, c, static_cast<int16_t>(k));
    }
  }
  if (PolyIsEmpty(product)) {
    PolyInit(product);
  }
}

long Work(const Polynomial& listed, const Polynomial& indexed) {
  return TermCount(listed) * Span(indexed);
}

}  // namespace

bool DenseProductPays(const Polynomial& a, const Polynomial& b) {
  long pairs = TermCount(a) * TermCount(b);
  long work = std::min(Work(a, b), Work(b, a)) + Span(a) + Span(b);
  return work <= kWorkPerPair * pairs;
}

Refusal DenseProduct(Polynomial& result,
                     const Polynomial& a,
                     const Polynomial& b,
                     StopCheck& stop,
                     int threads) {
  Convolution v;
  v.swapped = Work(b, a) < Work(a, b);
  List(v.swapped ? b : a, v.swapped, v.listed);
  Index(v.swapped ? a : b, v.indexed);
  int lowest = a.first->order + b.first->order;
  v.firstOrder = std::min(0, lowest);
  v.low = v.firstOrder;
  v.high = std::max(0, a.last->order + b.last->order);
  v.value.resize(v.high - v.low + 1);
  v.present.resize(v.high - v.low + 1);
  int blocks = (v.high - v.low) / kBlockOrders + 1;
  long work = std::min(Work(a, b), Work(b, a));
  bool done = RunBlocks(blocks, work < kThreadedWork ? 1 : threads, stop,
                        [&v](int block) { return SumBlockOf(v, block); });
  if (!done) {
    return Refusal::Stopped;
  }
  Polynomial product;
  Collect(v, product);
  result = std::move(product);
  return Refusal::None;
}
