#!/usr/bin/env python3
# A slow icebergs solution in Python, standard input and output: from each
# iceberg in turn it scans forward over the jumps it allows, until an iceberg as
# high as the start blocks the rest. Right, and quick where heights vary, but
# with heights falling nothing blocks the scan, which turns quadratic.
import math
import sys


def main():
    data = sys.stdin.buffer.read().split()
    n = int(data[0])
    x = [int(v) for v in data[1:2 * n + 1:2]]
    y = [int(v) for v in data[2:2 * n + 2:2]]
    dp = [1e300] * n
    dp[0] = 0.0
    for t in range(n - 1):
        between = None  # the highest iceberg passed so far
        for i in range(t + 1, n):
            if between is None or between <= y[i]:
                c = max(dp[t], math.hypot(x[i] - x[t], y[i] - y[t]))
                if c < dp[i]:
                    dp[i] = c
            if y[i] >= y[t]:
                break
            between = y[i] if between is None else max(between, y[i])
    sys.stdout.write("%.10f\n" % dp[n - 1])


main()
