"""A screening of 100 000 sites split over a Dask cluster of four worker processes, with
map_partitions over the module's vectorised turbine, gives exactly the rows of one process."""
import dask.dataframe as dd
import numpy as np
import pandas as pd
from distributed import Client, LocalCluster

import hydrodesign

SITES = 100_000


def test_a_dask_cluster_gives_the_rows_of_one_process():
    random = np.random.default_rng(31)
    sites = pd.DataFrame({"grossHeadM": random.uniform(2, 90, SITES).round(2),
                          "designFlowLps": random.uniform(20, 700, SITES).round(1)},
                         index=pd.Index([f"S{i:06d}" for i in range(SITES)], name="site"))

    def design(part):
        return hydrodesign.turbine(gross_head_m=part["grossHeadM"], design_flow_lps=part["designFlowLps"])

    alone = design(sites)
    with LocalCluster(n_workers=4, threads_per_worker=1, processes=True, dashboard_address=None) as cluster, \
            Client(cluster):
        spread = dd.from_pandas(sites, npartitions=8).map_partitions(design, meta=alone.iloc[:0]).compute()
    # Each partition numbers its own cases; the rest is the same to the last bit.
    pd.testing.assert_frame_equal(spread.drop(columns="case"), alone.drop(columns="case"), check_exact=True)
    assert (alone["refusal.code"].notna()).any() and (alone["refusal.code"].isna()).any()
